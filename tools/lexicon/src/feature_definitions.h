// The [features] section: each class's named attributes and the FeatureString
// positions they set, with the class's default FeatureString and the values a
// position allows.
//
//   class<TAB>classes<TAB>default      the default FeatureString of each class named
//   attr<TAB>classes<TAB>name<TAB>position<TAB>value...
//
// classes is a run of class characters ('1', 'ABC') or '*' for every class. A
// value is a character ('0'), a range ('0-9', 'A-Q') or name=character
// ('m=1'); an entry writes name=value. Any class also takes fN=c for a position
// the section does not name. An entry with fs= starts from that string instead
// of the class default.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "entries.h"
#include "source.h"

namespace lexc {

struct FeatureAttribute {
    int position = 0;
    std::string characters;                // characters allowed as they stand
    std::map<std::string, char> names;     // value names
};

class FeatureDefinitions {
public:
    static FeatureDefinitions Read(const Source& source, Diagnostics& diagnostics);

    // Sets the sense's FeatureString from its class default, its fs= and the
    // named attributes the section defines; those are taken out of sense.named.
    // Wrong values are reported.
    void Apply(SenseSource& sense, Diagnostics& diagnostics) const;

private:
    std::map<char, std::string> defaults_;
    // (class, name) -> attribute
    std::map<std::pair<char, std::string>, FeatureAttribute> attributes_;
};

// Sets position `position` of the features to c, padding with '0'.
void SetFeature(std::string& features, int position, char c);

}  // namespace lexc

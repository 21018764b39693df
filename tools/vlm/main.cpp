// vlmbuild SOURCE FOLDER: writes "IndAra.vlm" and "AraInd.vlm" into FOLDER
// from the UTF-8 source SOURCE.
#include <fstream>
#include <iostream>
#include <sstream>

#include "vlm_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vlmbuild SOURCE FOLDER\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "vlmbuild: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  vlm::Source source;
  std::string error;
  if (!vlm::ParseSource(text.str(), source, error) || !vlm::WriteFiles(source, argv[2], error)) {
    std::cerr << "vlmbuild: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  return 0;
}

// A paragraph translated with alternatives on the real engine reads back as
// the groups of its ambiguous words.
#include <gtest/gtest.h>

#include "app/trans_para.h"
#include "core/alt_groups.h"
#include "core/engine_adapter.h"

using namespace editor;

namespace {

// Writer and reader of the alternatives are tested together: TransPara puts the groups into its
// result string and ParseAltGroups takes them out again, so a format changed on one side alone
// fails here.
TEST(AltGroupsOfATranslation, TheNounWithTwoSensesGivesItsCurrentTranslationAndBothSenses) {
    EngineAdapter engine;
    ASSERT_EQ(engine.InitMain(), TD_OK);
    ASSERT_EQ(engine.OpenMain(QStringLiteral(EDITOR_FIXTURES_DIR "/meanings/sorn.dic")), TD_OK);
    EditSetting setting;
    setting.EngineHandle = engine.MainHandle();
    const QString result = TransPara(engine, u"The boy reads the book."_qs, -1, setting);
    QString unused;
    const AltParse parse = ParseAltGroups(result, true, unused);
    // An assert, because nodes 0 to 3 are read below: the word, then its three items. The failure
    // message shows the raw result that was parsed.
    ASSERT_EQ(parse.Nodes.size(), 4u) << result.toStdString();
    EXPECT_EQ(parse.Nodes[0].Text, u"book"_qs);
    EXPECT_EQ(parse.Nodes[0].Tag, u"1"_qs);
    const QStringList items = {parse.Nodes[1].Text, parse.Nodes[2].Text, parse.Nodes[3].Text};
    EXPECT_EQ(items, QStringList({QString::fromUtf8("كتاب"), QString::fromUtf8("كتاب"), QString::fromUtf8("سجل")}))
        << "the current translation, then sense 1 and sense 2";
    // Each item points to the word by its key, not by its place in the list.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(parse.Nodes[n].Parent, parse.Nodes[0].Key);
}

}  // namespace

// The main window on a real X server: screenshots of both interfaces, and the
// Arabic menu bar read by its pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "app/app_setting.h"
#include "app/edit_frm.h"
#include "app/main_editor.h"
#include "app/text_box.h"
#include "core/engine_adapter.h"
#include "support/scriptedprompt.h"
#include "../../support/tests/tempenv.h"

using namespace editor;

namespace {

// The columns of `rect` in `image` that hold a pixel far from the background.
std::pair<int, int> InkColumns(const QImage& image, const QRect& rect, QRgb background) {
    int first = -1, last = -1;
    for (int x = rect.left(); x <= rect.right() && x < image.width(); ++x)
        for (int y = rect.top(); y <= rect.bottom() && y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qGray(p) - qGray(background)) < 80) continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    return {first, last};
}

QRgb Background(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

void Settle(QWidget& w) {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    w.repaint();
}

TEST(EditorWindow, EnglishAndArabicInterfacesOnAFirstStart) {
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
    TempEnvFolder config{"VAMBER_CONFIG_DIR"}, data{"XDG_DATA_HOME"}, temp{"TMPDIR"};
    support::ScriptedPromptService prompts;
    support::InstallPrompts(&prompts);
    EngineAdapter engine;
    {
        MainEditor w(engine);
        ASSERT_TRUE(w.Start({}));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_EQ(w.Documents().size(), 1);
        w.Documents()[0]->Editor(0)->SetText(u"The boy reads the book."_qs);
        w.Documents()[0]->Editor(1)->SetText(QString::fromUtf8("ولد يقرأ كتاب."));
        Settle(w);
        const QString shots = QString::fromLocal8Bit(qgetenv("SHOT_DIR"));
        EXPECT_TRUE(w.grab().save(shots + u"/editor-english.png"_qs));

        QMenuBar* bar = w.menuBar();
        QAction* file = bar->actions()[0];
        QAction* edit = bar->actions()[1];
        EXPECT_LT(bar->actionGeometry(file).left(), bar->actionGeometry(edit).left());

        w.LanguageAction(1)->trigger();
        Settle(w);
        EXPECT_TRUE(w.grab().save(shots + u"/editor-arabic.png"_qs));
        const QImage image = bar->grab().toImage();
        const QRgb background = Background(image);
        const auto [fileFirst, fileLast] = InkColumns(image, bar->actionGeometry(file), background);
        const auto [editFirst, editLast] = InkColumns(image, bar->actionGeometry(edit), background);
        const auto [allFirst, allLast] = InkColumns(image, image.rect(), background);
        ASSERT_GE(fileFirst, 0);
        ASSERT_GE(editFirst, 0);
        EXPECT_GT(fileFirst, editLast) << "File's title stands right of Edit's";
        EXPECT_EQ(allLast, fileLast) << "the rightmost ink of the bar is File's";
        EXPECT_GT(fileFirst, image.width() * 3 / 4) << "File's title lies at the right edge";
        EXPECT_EQ(w.windowTitle(), ArabicTitle());

        // The document in both layouts: the Arabic box beside or below the
        // English one, its text ending at its right margin.
        w.LanguageAction(0)->trigger();
        EditFrm* doc = w.Documents()[0];
        doc->parentWidget()->resize(700, 420);
        for (const qint16 style : {qint16(0), qint16(1)}) {
            doc->SetWindowStyle(style);
            doc->ArrangeWindows();
            Settle(w);
            const QImage shot = doc->grab().toImage();
            EXPECT_TRUE(shot.save(shots + (style ? u"/document-stacked.png"_qs : u"/document-side.png"_qs)));
            const QRect english = doc->Editor(0)->geometry(), arabic = doc->Editor(1)->geometry();
            const QRgb paper = shot.pixel(arabic.center());
            const QRect arabicText = arabic.adjusted(4, 4, -4, -4);
            const auto [arFirst, arLast] = InkColumns(shot, arabicText, paper);
            const auto [enFirst, enLast] = InkColumns(shot, english.adjusted(4, 4, -4, -4), paper);
            ASSERT_GE(arFirst, 0);
            ASSERT_GE(enFirst, 0);
            if (style == 0) EXPECT_GT(arFirst, enLast) << "side by side: the Arabic text lies right of the English";
            else EXPECT_GE(arabic.top(), english.bottom()) << "stacked: the Arabic box lies below";
            EXPECT_GT(arLast, arabic.right() - 30) << "the Arabic text ends at its box's right margin";
            EXPECT_GT(arFirst, arabic.left() + arabic.width() / 2) << "the left half of the Arabic box stays empty";
        }
    }
    support::InstallPrompts(nullptr);
}

}  // namespace

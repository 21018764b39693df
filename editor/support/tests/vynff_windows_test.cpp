/*
 * Checks what vynff does to live Qt widgets, and the document association. The menu tests compare
 * the texts of a subwindow's system menu before and after a language change, with Qt's own texts
 * in English and in Arabic. The alignment tests set a style through vynff and then look at what Qt
 * would use: layout direction, alignment and the delegate's paint options. The association test
 * writes to a temporary data folder and reads the entry back.
 */
#include "support/association.h"
#include "support/exstyle.h"
#include "support/interface_language.h"
#include "support/vynff.h"
#include "tempenv.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using support::vynff;

// Separators carry no text of interest and are left out, so two lists can be compared as a whole.
QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts.append(a->text());
    return texts;
}

TEST(VynffWindows, SystemMenuOfADocumentWindowTurnsArabicAndBack) {
    QMdiArea area;
    // The subwindow takes over the document and the area owns the subwindow, so all go with
    // `area`.
    auto* doc = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(doc);
    QMenu* menu = sub->systemMenu();
    ASSERT_NE(menu, nullptr);
    const QStringList english = MenuTexts(menu);
    ASSERT_TRUE(english.contains("&Close"));

    // The inner widget is passed here and the subwindow itself further down; both must reach the
    // same menu.
    EXPECT_EQ(vynff::Shared().vynChangeSystemMenu(doc, 1), 1);
    const QStringList arabic = MenuTexts(menu);
    EXPECT_TRUE(arabic.contains(QString::fromUtf8("إ&غلاق")));
    EXPECT_TRUE(arabic.contains(QString::fromUtf8("&نقل")));
    EXPECT_FALSE(arabic.contains("&Close"));
    EXPECT_TRUE(arabic.contains("Stay on &Top")) << "an item without a translation stays";

    vynff::Shared().ChangeSystemMenu(sub, 1);  // already Arabic: no change
    EXPECT_EQ(MenuTexts(menu), arabic);
    vynff::Shared().ChangeSystemMenu(doc, 0);
    EXPECT_EQ(MenuTexts(menu), english);

    QWidget topLevel;  // the window manager's menu: nothing to do, nothing breaks
    EXPECT_EQ(vynff::Shared().vynChangeSystemMenu(&topLevel, 1), 1);
}

// A document window made while Qt's own texts are Arabic names its items in
// Qt's words: they count as the English items.
TEST(VynffWindows, QtsOwnTranslationOfAnItemCountsAsTheItem) {
    const QStringList english{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "&Close"};
    const auto has = [](const QStringList& texts, const QStringList& items) {
        return std::all_of(items.begin(), items.end(), [&](const QString& i) { return texts.contains(i); });
    };
    // Has to come before the windows are made, as their menu items get their texts from Qt at that
    // time.
    ASSERT_TRUE(support::UseArabicQtTexts(true));
    // The round for 0 leaves Qt's texts Arabic, so the second round also starts from a translated
    // menu; only that one switches them back.
    for (const int lang : {0, 1}) {
        QMdiArea area;
        auto* doc = new QWidget;
        QMdiSubWindow* sub = area.addSubWindow(doc);
        // Without this the test could pass on a menu that was English all along.
        ASSERT_FALSE(MenuTexts(sub->systemMenu()).contains("&Close")) << "Qt translated its items";
        vynff::Shared().ChangeSystemMenu(doc, lang);
        if (lang == 0) {
            EXPECT_TRUE(has(MenuTexts(sub->systemMenu()), english));
            continue;
        }
        EXPECT_TRUE(MenuTexts(sub->systemMenu()).contains(QString::fromUtf8("إ&غلاق")));
        // Qt's translation is gone by the time the menu is turned back, so the way to English must
        // not depend on it.
        support::UseArabicQtTexts(false);  // the interface turns English
        vynff::Shared().ChangeSystemMenu(doc, 0);
        EXPECT_TRUE(has(MenuTexts(sub->systemMenu()), english));
    }
}

TEST(VynffWindows, KeepOnTop) {
    QWidget w;
    w.setGeometry(40, 50, 200, 100);
    w.show();
    // -1 puts the window on top and -2 takes it down again.
    vynff::Shared().vynKeepOnTop(&w, -1);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a widget when its window flags change, so it has to be shown again.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry().size(), QSize(200, 100));
    vynff::Shared().vynKeepOnTop(&w, -2);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isVisible());
    // Only has to return: a null widget is ignored.
    vynff::Shared().vynKeepOnTop(nullptr, -1);
}

TEST(VynffWindows, SetAlignOnATextControl) {
    QLineEdit edit;
    auto& ff = vynff::Shared();
    ff.SetAlign(&edit, 1);
    EXPECT_EQ(edit.layoutDirection(), Qt::RightToLeft);
    // In a right-to-left widget Qt swaps left and right unless AlignAbsolute is set, so the flag
    // is part of what is expected.
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    ff.SetAlign(&edit, 0);
    EXPECT_EQ(edit.layoutDirection(), Qt::RightToLeft) << "Align 0 removes the alignment only";
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
    ff.SetAlign(&edit, 5);
    // A value other than 0 and 1 adds no right alignment; the reading order set by the first call
    // is all that remains.
    EXPECT_EQ(support::ExStyle(&edit), support::kExRtlReading);
}

// Reaches the delegate's style option as the view would paint it.
struct DelegateProbe : support::ExStyleItemDelegate {
    using ExStyleItemDelegate::ExStyleItemDelegate;
    // initStyleOption is protected, so it takes a derived type to call it from a test.
    QStyleOptionViewItem Option(const QModelIndex& index) const {
        QStyleOptionViewItem o;
        initStyleOption(&o, index);
        return o;
    }
};

TEST(VynffWindows, ArabicListIsRightAlignedWithItsScrollBarOnTheRight) {
    QWidget window;
    // The list would inherit this direction, so ListScrollAlign with 0 has to set left-to-right on
    // the list itself.
    window.setLayoutDirection(Qt::RightToLeft);  // a mirrored window
    auto* list = new QListWidget(&window);
    list->addItem(QString::fromUtf8("كتاب"));
    auto& ff = vynff::Shared();
    ff.SetAlign(list, 1);
    ff.ListScrollAlign(list, 0);
    // The scroll bar call leaves the style bits from SetAlign as they were.
    EXPECT_EQ(support::ExStyle(list), support::kExRight | support::kExRtlReading);
    EXPECT_EQ(list->layoutDirection(), Qt::LeftToRight) << "Qt puts the scroll bar right in a left-to-right view";
    ASSERT_NE(dynamic_cast<support::ExStyleItemDelegate*>(list->itemDelegate()), nullptr);

    DelegateProbe probe(list);
    const QStyleOptionViewItem o = probe.Option(list->model()->index(0, 0));
    // The text stays right-aligned and right-to-left although the view itself is now
    // left-to-right: the delegate takes neither from the view's direction.
    EXPECT_EQ(o.displayAlignment & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(o.direction, Qt::RightToLeft);

    ff.ListScrollAlign(list, 1);
    EXPECT_EQ(list->layoutDirection(), Qt::RightToLeft);
}

TEST(VynffWindows, DocumentAssociationNamesTheRunningProgram) {
    // Set before the association is written, so the entry goes to this folder and not to the
    // user's own.
    TempEnvFolder data{"XDG_DATA_HOME"};
    ASSERT_EQ(support::AssociateDocFile(), 1);
    const auto a = support::ReadFileAssociation(".srn");
    // An ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->AppPath, QCoreApplication::applicationFilePath());
    EXPECT_EQ(a->AppName, "Al-Sorn");
    EXPECT_EQ(a->AppDesc, "Al-Sorn Translator File");
    EXPECT_EQ(a->IconPos, "2");
}

}  // namespace

// A translator at work, on the engine and the bundled dictionary as they ship:
// a document opened from the command line, translated, a sense of "book"
// chosen in the alternatives window and another in the context menu, the
// Arabic saved, imported again after a second start and aligned with its
// English. It runs offscreen in the English and in the Arabic interface, and
// under X from a first start, where whole-screen screenshots are read by their
// pixels.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "app/alt_frm.h"
#include "app/mnu_frm.h"
#include "app/setting_frm.h"
#include "controls/vyn_progress_bar.h"
#include "core/box_text.h"
#include "core/document_file.h"
#include "doc_fixture.h"
#include "platform/cp1256.h"
#include "screen_ink.h"

using namespace doctests;
using namespace screenink;

// Texts in failure messages as they read.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QString A(const char* utf8) { return QString::fromUtf8(utf8); }

const QString kEnglish = u"The book is on the table.\r\n\r\nI read the book."_qs;
const QString kBook = A("كتاب");
const QString kNotebook = A("دفتر");

struct Session {
    qint16 language;  // the interface the translator works in: 0 English, 1 Arabic
    bool underX;      // a first start with the switches set in the options dialog, and screenshots
};

// The command-line translator's Windows-1256 output for each line of `english`,
// without the vowel marks the editor's vowel switch leaves out by default.
QStringList Golden(const QString& english) {
    // The temporary file is deleted by its destructor, so it has to live until the translator has
    // exited. Closing it first flushes the text to disk and still keeps the file and its name.
    QTemporaryFile input;
    if (!input.open()) return {};
    input.write(english.toUtf8());
    input.close();
    QProcess translator;
    translator.start(QStringLiteral(TRANSLATE_PROGRAM), {u"--cp1256"_qs, input.fileName()});
    // A start that fails, a run over 60 seconds or a non-zero exit code gives an empty list, which
    // Prepare turns into a failure by asking for exactly three lines.
    if (!translator.waitForFinished(60000) || translator.exitCode() != 0) return {};
    QByteArray out = translator.readAllStandardOutput();
    // The marks are removed while the text is still Windows-1256, where a character is one byte,
    // so no other character can be cut apart.
    out.removeIf([](char c) { return plat::IsVowelMark1256(static_cast<unsigned char>(c)); });
    QStringList lines = support::FromCp1256(out.toStdString()).split(u'\n');
    // Output that ends in a line feed splits into one empty piece too many: "a\n\nb\n" gives four
    // pieces, and dropping the last leaves three. The blank line in the middle must stay, because
    // the lines are matched by index.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

// The range runs from hamza to yeh and stops before the vowel marks, which begin at U+064B. A text
// of marks, digits or Latin letters alone therefore doesn't count as Arabic.
bool HasArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; });
}

// Disabled items are included, since visibility is what is tested; the order is the menu's own, so
// first() is the topmost item.
QStringList Shown(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) texts << a->text();
    return texts;
}

// Hidden entries are listed too, so a stray dot file shows up as a difference. QDir sorts by name
// by default, which lets two listings be compared directly.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A right-to-left line of text in `area` of `shot`: its ink ends near the
// area's right edge and leaves much more room on its left than on its right.
::testing::AssertionResult ReadsFromTheRight(const QImage& shot, const QRect& area) {
    // The larger of two limits applies on the left. In an area 400 pixels wide with ink ending 5
    // pixels from the right, the text must start at least 100 pixels in (a quarter); in one 160
    // pixels wide the limit is 53 (5 + 48).
    constexpr int kMargin = 12;
    // The background colour is taken from near the bottom left corner, where a short right-aligned
    // text leaves the area bare. If ink lay on that pixel, the reading would be turned upside
    // down.
    const Columns ink = InkColumns(shot, area, shot.pixel(area.bottomLeft() + QPoint(2, -2)));
    if (ink.first < 0) return ::testing::AssertionFailure() << "no ink in the area";
    const int left = ink.first - area.left(), right = area.right() - ink.last;
    if (right > kMargin) return ::testing::AssertionFailure() << "the ink ends " << right << " pixels from the right edge";
    if (left < right + 4 * kMargin || left < area.width() / 4)
        return ::testing::AssertionFailure() << "the ink starts " << left << " pixels from the left edge of " << area.width();
    return ::testing::AssertionSuccess();
}

// Window 0 means the whole screen. Callers look up pixels by global widget coordinates, which fits
// as long as the screen begins at 0,0 and isn't scaled.
QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// Handling one event can post others, such as a layout request followed by a paint, so the queue
// is run several times. It doesn't wait for time to pass.
void Settle() {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// One play of nine steps shares this state: Prepare makes the document and the expected lines,
// Save records the Arabic, and Reopen compares with it. The steps can't be reordered or run alone.
// The three temporary folders stand first among the members, so they are destroyed after the
// engine and the window.
struct TranslatorScenario : ::testing::Test {
    TempEnvFolder config{"VAMBER_CONFIG_DIR"};
    TempEnvFolder data{"XDG_DATA_HOME"};
    TempEnvFolder temp{"TMPDIR"};
    const QString programFolder = QString::fromLocal8Bit(qgetenv("VAMBER_PROGRAM_DIR"));
    const QString shots = QString::fromLocal8Bit(qgetenv("SHOT_DIR"));
    support::ScriptedPromptService prompts;
    // The window is built on a reference to the engine, so the engine is made first and released
    // last, here by declaration order and in Stop and TearDown by explicit resets.
    std::unique_ptr<EngineAdapter> engine;
    std::unique_ptr<MainEditor> main;
    Session run{0, false};
    QStringList program;  // the program folder before the first start
    QString docPath, arabicPath;
    QStringList golden;
    QString saved;  // the Arabic box as saved
    std::function<void(MnuFrm&)> onPopup;

    QString DictionaryFolder() const { return data.file(u"vamber/dictionary"_qs); }
    QString Pref() const { return DictionaryFolder() + u"/tpref.tlb"_qs; }
    QString SettingsPath() const { return config.file(u"sorn2000.ini"_qs); }
    // The default "(missing)" tells an absent key from one that is present but empty, and makes a
    // failed comparison readable.
    QString Setting(const char* section, const char* key) const {
        QString value = u"(missing)"_qs;
        support::GetProfileText(QString::fromLatin1(section), QString::fromLatin1(key), u"(missing)"_qs, value, 1024,
                                SettingsPath());
        return value;
    }
    // Valid only while a document is open, because the active form is dereferenced unchecked.
    // After a start without arguments there is none.
    EditFrm& Doc() { return *main->ActiveEditFrm(); }
    TextBox& Box(int box) { return *Doc().Editor(box); }

    void SetUp() override {
        support::InstallPrompts(&prompts);
        // The hook hands the menu's form to whatever Press has installed in onPopup. It captures
        // this fixture, so TearDown has to replace it before the fixture goes away.
        ContextMenuTesting().Popup = [this](MnuFrm& frm) {
            if (onPopup) onPopup(frm);
        };
    }
    void TearDown() override {
        // A step that failed half-way leaves the window and the engine alive. They go first, while
        // the prompt service is still installed, so a question asked during destruction still
        // reaches the script.
        main.reset();
        engine.reset();
        ContextMenuTesting() = ContextMenuTestHooks();
        support::InstallPrompts(nullptr);
    }

    // A start of the program on `arguments`, as from a fresh process.
    void Start(const QStringList& arguments) {
        // The settings, the message box style and the locales are globals that outlive a window.
        // Without these resets the second start would inherit values from the first instead of
        // reading them from disk.
        App() = AppSetting();
        MsgBoxStyleBase = 0;
        Locales() = InstalledLocales();
        engine = std::make_unique<EngineAdapter>();
        // Logging is switched on before the window exists, and Translate later reads the recorded
        // paragraph calls.
        engine->LogCalls(true);
        main = std::make_unique<MainEditor>(*engine);
        main->SetSplashTicks(0);
        ASSERT_TRUE(main->Start(arguments));
        main->resize(1100, 760);
        main->move(0, 0);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        // Qt delivers shortcuts to the active window, so F5, F8, F9 and Ctrl+S would be lost if
        // the steps went on before activation.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        // The first offscreen start opens no document, so there may be nothing to resize.
        // Otherwise the form gets a fixed size, which keeps line wrapping and the room beside the
        // text alike between runs.
        if (main->ActiveEditFrm()) {
            main->ActiveEditFrm()->parentWidget()->resize(900, 460);
            Settle();
        }
    }
    void Stop() {
        ASSERT_TRUE(main->close());
        main.reset();
        engine.reset();
    }
    void Focus(int box) {
        // The event is sent straight to the box, so the result doesn't hang on the window system's
        // own focus handling. Menu commands and keys then act on this box, which the check below
        // confirms.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(&Box(box), &in);
        ASSERT_EQ(Doc().GetActiveEdit(), box);
    }
    // A right press in box `box` at the CR LF-counted `offset`; `inspect` runs while the menu is up.
    void Press(int box, int offset, std::function<void(MnuFrm&)> inspect) {
        bool popped = false;
        onPopup = [&](MnuFrm& frm) {
            popped = true;
            inspect(frm);
        };
        ASSERT_NO_FATAL_FAILURE(Focus(box));
        TextBox& b = Box(box);
        QTextCursor c(b.document());
        c.setPosition(CrLfToQt(b.QtText(), offset));
        // The hook must run inside this call, since popped is tested right after it. The point is
        // the middle of the caret rectangle at the wanted offset.
        Doc().RightPress(box, b.cursorRect(c).center(), Qt::NoModifier);
        onPopup = nullptr;
        EXPECT_TRUE(popped) << "the context menu came up";
    }
    // Whole-screen screenshot `name` under X.
    QImage Shot(const QString& name) {
        // Pending paints are run first, or the picture could show the state before the last
        // change. A picture that can't be saved fails the test but is still returned for reading.
        Settle();
        const QImage shot = Screen();
        EXPECT_TRUE(QDir().mkpath(shots) && shot.save(shots + u'/' + name)) << name.toStdString();
        return shot;
    }

    // 1. The settings and the document; offscreen the dictionary keys come from a first start.
    void Prepare() {
        // Taken before anything is started, so the last step can show that no run added a file to
        // the program folder.
        program = Entries(programFolder);
        if (!run.underX) {
            // This start and stop leave a settings file with the dictionary folder in it. The
            // switches below are written while no editor runs, and Open's start then reads them.
            ASSERT_NO_FATAL_FAILURE(Start({}));
            ASSERT_NO_FATAL_FAILURE(Stop());
            ASSERT_EQ(Setting("Dictionaries", "Full Path"), DictionaryFolder());
            std::vector<std::pair<QString, QString>> options = {
                {u"Show Alt"_qs, u"0"_qs}, {u"Show Meaning"_qs, u"0"_qs}, {u"Show Spelling"_qs, u"0"_qs}};
            if (run.language == 1) options.insert(options.end(), {{u"Save Language"_qs, u"0"_qs}, {u"Language"_qs, u"1"_qs}});
            for (const auto& [key, value] : options)
                ASSERT_TRUE(support::PutProfileText(u"Options"_qs, key, value, SettingsPath()));
        } else {
            // Under X nothing may exist beforehand, or it would not be a first start. The same
            // three switches are set in the options dialog in Open instead.
            ASSERT_FALSE(QFile::exists(SettingsPath()));
            ASSERT_TRUE(Entries(data.path()).isEmpty());
        }
        std::string english;
        ASSERT_TRUE(support::ToCp1256(kEnglish, english));
        // The file is the signature, CR LF, the Windows-1256 text and one blank. With a 49-byte
        // signature and 45 characters of text that makes 97 bytes. Open checks that the blank is
        // not taken as text, and Save expects the same layout.
        docPath = temp.write(u"doc.srn"_qs, QByteArray::fromStdString(DocumentSignature() + "\r\n" + english + " "));
        arabicPath = temp.file(u"doc_ar.srn"_qs);
        golden = Golden(kEnglish);
        ASSERT_EQ(golden.size(), 3) << golden.join(u'|').toStdString();
        EXPECT_TRUE(golden[1].isEmpty());
        EXPECT_TRUE(HasArabicLetter(golden[0]) && HasArabicLetter(golden[2])) << golden.join(u'|').toStdString();
    }

    // 2. The start with the document.
    void Open() {
        ASSERT_NO_FATAL_FAILURE(Start({docPath}));
        ASSERT_EQ(main->Documents().size(), 1);
        // The X run starts in English and changes to Arabic in Translate, so here the window is
        // mirrored only in the offscreen Arabic run.
        EXPECT_EQ(main->layoutDirection(), run.language == 1 && !run.underX ? Qt::RightToLeft : Qt::LeftToRight);
        // Before a box has the focus either form of the title is accepted; after Focus(0) below
        // only the prefixed one is.
        EXPECT_TRUE(Doc().windowTitle() == docPath || Doc().windowTitle() == u"Al-Sorn - "_qs + docPath)
            << Doc().windowTitle().toStdString();
        EXPECT_EQ(Box(0).Text(), kEnglish) << "the file's trailing blank is not text";
        EXPECT_FALSE(Doc().DataChanged(0));
        EXPECT_FALSE(Doc().DataChanged(1));
        main->OpenFile(docPath, false);
        EXPECT_EQ(main->DocumentCount(), 1) << "the open document is only activated";
        ASSERT_NO_FATAL_FAILURE(Focus(0));
        EXPECT_EQ(Doc().windowTitle(), u"Al-Sorn - "_qs + docPath);

        // The later steps pick "notebook" as the sense that is not the current one, which needs
        // this order in the dictionary. An absent word gives -1, and the condition below fails for
        // either of them.
        const EngineList senses = engine->GetArabicRepeatWords(engine->MainHandle(), u"book"_qs, 0, u'1');
        const qsizetype first = senses.Text.indexOf(kBook), second = senses.Text.indexOf(kNotebook);
        EXPECT_TRUE(first >= 0 && second > first) << "book's noun senses: " << senses.Text.toStdString();

        if (run.underX) {
            // The context menu's switches through Setting.
            bool set = false;
            // Queued before the key press, because the modal dialog runs its own event loop and
            // keyClick doesn't return until it closes. The timer fires inside that loop and works
            // the dialog.
            QTimer::singleShot(0, main.get(), [&] {
                auto* dialog = qobject_cast<settingFrm*>(QApplication::activeModalWidget());
                if (!dialog) return;
                for (int i = 0; i < 3; ++i) dialog->SettingChk(i)->setChecked(false);
                set = true;
                QTest::mouseClick(dialog->OkCmd(), Qt::LeftButton);
                // If OK didn't close the dialog, rejecting it ends the modal loop; otherwise the
                // test would hang instead of failing on the values below.
                if (dialog->isVisible()) dialog->reject();
            });
            QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(set) << "Ctrl+S opened the options dialog";
            EXPECT_EQ(App().ShowAlt, 0);
            EXPECT_EQ(App().ShowMeaning, 0);
            EXPECT_EQ(App().ShowSpelling, 0);
        }
    }

    // 3. F5.
    void Translate() {
        ASSERT_NO_FATAL_FAILURE(Focus(0));
        // Calls made before this point, such as the sense lookup in Open, are dropped, so the log
        // holds this translation alone.
        engine->ClearCalls();
        QTest::keyClick(main.get(), Qt::Key_F5);
        // Translation goes on while events are processed, and a status of -1 marks its end. The
        // box is read only after that, with a limit of 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Doc().Get_Trans_Status() == -1; }, 60000));
        const QStringList lines = Box(1).Text().split(u"\r\n"_qs);
        ASSERT_EQ(lines.size(), 3) << Box(1).Text().toStdString();
        EXPECT_EQ(lines[0], golden[0]);
        EXPECT_TRUE(lines[1].isEmpty());
        EXPECT_EQ(lines[2], golden[2]);
        EXPECT_EQ(Doc().pbar()->Value(), 0);
        for (const char* name : {"mnuTrans0", "mnuTrans1", "mnuAltWords"})
            EXPECT_TRUE(main->MenuItem(QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_TRUE(main->BarBtn(3)->isEnabled());
        std::vector<std::int32_t> first;
        for (const EngineCall& c : engine->Calls())
            if (c.Export == "TD_Para") first.push_back(c.Flags & TD_PARA_FIRST);
        EXPECT_EQ(first, (std::vector<std::int32_t>{TD_PARA_FIRST, 0})) << "the empty line goes to no engine call";

        if (run.underX) {
            const QRect area = TextArea(&Box(1), nullptr);
            EXPECT_TRUE(ReadsFromTheRight(Shot(u"scenario-translated.png"_qs), area));
            // The same reading fails on a box whose Arabic stands on the left.
            QTextOption option = Box(1).document()->defaultTextOption();
            const QTextOption kept = option;
            // Without AlignAbsolute, Qt takes AlignLeft as the leading side and mirrors it in
            // right-to-left text, so the Arabic would stay on the right and the counter-check
            // would prove nothing.
            option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
            option.setTextDirection(Qt::LeftToRight);
            Box(1).document()->setDefaultTextOption(option);
            EXPECT_FALSE(ReadsFromTheRight(Shot(u"scenario-left-aligned.png"_qs), area));
            Box(1).document()->setDefaultTextOption(kept);

            // No later step switches the language back, so in this run the alternatives window and
            // the context menu are read in the Arabic interface.
            main->LanguageAction(1)->trigger();
            Settle();
            ASSERT_EQ(main->layoutDirection(), Qt::RightToLeft);
            const QImage shot = Shot(u"scenario-arabic-interface.png"_qs);
            EXPECT_TRUE(ReadsFromTheRight(shot, TextArea(&Box(1), nullptr))) << "in the Arabic interface";
            const QMenuBar* bar = main->menuBar();
            const QRect barArea(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            // The background is sampled at the top left corner, bare once the titles have moved to
            // the right. On a bar 1100 pixels wide the ink must begin more than 366 pixels in and
            // end within 16 of the right edge.
            const Columns ink = InkColumns(shot, barArea, shot.pixel(barArea.topLeft() + QPoint(1, 1)));
            ASSERT_GE(ink.first, 0) << "the menu bar has ink";
            EXPECT_LE(barArea.right() - ink.last, 16) << "the menu bar's titles end at its right edge";
            EXPECT_GT(ink.first - barArea.left(), barArea.width() / 3) << "the menu bar's left end is bare";
        }
    }

    // 4. F8: the other sense of "book" chosen, applied, and the choices dropped at closing.
    void ChooseInTheAlternativesWindow() {
        const QString secondParagraph = Box(1).Text().section(u"\r\n"_qs, 1);
        QString chosen, paragraph;
        bool shown = false;
        QTimer::singleShot(0, main.get(), [&] {
            auto* w = qobject_cast<AltFrm*>(QApplication::activeModalWidget());
            if (!w) return;
            shown = true;
            // An ASSERT in this lambda leaves only the lambda. The guard clicks the closing button
            // on the way out, so the modal loop behind F8 ends whether or not a check failed.
            auto close = qScopeGuard([w] { w->cmd(2)->click(); });
            QTreeWidgetItem* word = nullptr;
            int at = 0;
            // Nodes are numbered from 1, words and their senses in one sequence. A top-level node
            // is a word, and its first sense must have the next number.
            for (int i = 1; i <= w->NodeCount() && !word; ++i)
                if (!w->Node(i)->parent() && w->Node(i)->text(0) == u"book"_qs) word = w->Node(at = i);
            ASSERT_NE(word, nullptr) << "a word node for book";
            ASSERT_LT(at, w->NodeCount());
            ASSERT_EQ(w->Node(at + 1)->parent(), word) << "its children follow it";
            QTreeWidgetItem* other = nullptr;
            // The first child counts as the current translation, so the search takes the first one
            // with a different text; a repeat of the same text would change nothing to be seen.
            for (int i = 0; i < word->childCount() && !other; ++i)
                if (word->child(i)->text(0) != word->child(0)->text(0)) other = word->child(i);
            ASSERT_NE(other, nullptr) << "a sense other than the current translation";
            chosen = other->text(0);
            emit w->Tree()->itemClicked(other, 0);
            QString value;
            support::GetProfileText(u"WORDS"_qs, u"1book"_qs, u"(missing)"_qs, value, 64, Pref());
            // The choice is stored as the sense's place among the word's children, counted from 0:
            // the third child is written as 2.
            EXPECT_EQ(value, QString::number(word->indexOfChild(other)));
            paragraph = w->Text1()->Text();
            EXPECT_TRUE(paragraph.contains(chosen)) << paragraph.toStdString();
            EXPECT_NE(paragraph, golden[0]);
            if (run.underX) {
                EXPECT_TRUE(ReadsFromTheRight(Shot(u"scenario-alternatives.png"_qs), TextArea(w->Text1(), nullptr)))
                    << "the alternatives window's paragraph";
            }
            // Apply comes first and the guard closes the window afterwards; the choices must be
            // used before closing drops them.
            w->cmd(3)->click();
        });
        QTest::keyClick(main.get(), Qt::Key_F8);
        ASSERT_TRUE(shown) << "F8 opened the alternatives window";
        // A fatal failure inside the lambda doesn't stop this function by itself, so it is asked
        // for here before the results are used.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(chosen.endsWith(kNotebook)) << chosen.toStdString();
        EXPECT_EQ(Box(1).Text(), paragraph + u"\r\n"_qs + secondParagraph) << "Apply replaced the first paragraph";
        EXPECT_FALSE(QFile::exists(Pref())) << "the choices went with the window";
    }

    // The context menu shown under X: its Arabic items stand on the right.
    void ExpectRightAlignedMenu(QMenu& menu) {
        // popup returns at once, unlike exec, so the menu can be photographed while this function
        // goes on. The guard below hides it again on each way out.
        menu.popup(Box(1).viewport()->mapToGlobal(Box(1).cursorRect().center()));
        const auto hide = qScopeGuard([&menu] { menu.hide(); });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QImage shot = Shot(u"scenario-context-menu.png"_qs);
        // Right-aligned items share their right end near the menu's right
        // edge (their shortcuts stand on the left).
        std::vector<int> ends;
        for (QAction* a : menu.actions()) {
            if (!a->isVisible() || !a->isEnabled() || a->isSeparator() || a->menu() || !HasArabicLetter(a->text()))
                continue;  // a disabled item's grey is too faint to read
            // The item's rectangle is in the menu's own coordinates and is moved to the screen's,
            // because the picture shows the whole screen.
            const QRect row = menu.actionGeometry(a)
                                  .translated(menu.mapToGlobal(QPoint(0, 0)))
                                  .adjusted(4, 2, -4, -2);  // inside the menu's frame
            const Columns ink = InkColumns(shot, row, shot.pixel(row.topLeft() + QPoint(1, 1)));
            ASSERT_GE(ink.first, 0) << a->text().toStdString();
            EXPECT_LT(row.right() - ink.last, 48) << a->text().toStdString() << ": the item ends at the right";
            ends.push_back(ink.last);
        }
        ASSERT_GT(ends.size(), 3u) << "the menu's items are Arabic";
        const auto [least, most] = std::minmax_element(ends.begin(), ends.end());
        EXPECT_LE(*most - *least, 3) << "the items end in one column";
    }

    // 5. The context menu on line 3's word for "book", a fatha typed after it.
    void ChooseInTheContextMenu() {
        const QString before3 = Box(1).Text();
        const int line3 = static_cast<int>(before3.lastIndexOf(u"\r\n"_qs)) + 2;
        const int found = static_cast<int>(before3.indexOf(kBook, line3));
        ASSERT_GE(found, line3) << before3.toStdString();
        int begin = found;
        while (begin > line3 && before3[begin - 1] != u' ') --begin;
        // The end of the word stays where the dictionary form ends, while begin went back to the
        // blank and so takes in joined letters. With the two-letter article in front, begin is
        // found - 2. The fatha goes in at after, so both offsets still hold in the changed text.
        const int after = found + static_cast<int>(kBook.size());
        const QString word = before3.mid(begin, after - begin);
        Box(1).SetSel(after, 0);
        Box(1).SetSelText(A("َ"));
        const QString before = Box(1).Text();
        QString picked;
        // The press lands on the word itself.
        Box(1).SetSel(found + 2, 0);
        ASSERT_NO_FATAL_FAILURE(Press(1, found + 2, [&](MnuFrm& f) {
            ASSERT_TRUE(f.mnualts->menuAction()->isVisible()) << "the Alternatives submenu";
            EXPECT_EQ(f.mnualtword->title(), u"book ("_qs + (App().Language == 1 ? A("إسم") : u"Noun"_qs) + u')');
            const QStringList items = Shown(f.mnualtword);
            ASSERT_FALSE(items.isEmpty());
            EXPECT_TRUE(items.first().endsWith(kNotebook)) << items.join(u'|').toStdString();
            // The sense now in the text is not offered, with or without its joined letters, which
            // is why "notebook" comes first.
            EXPECT_FALSE(items.contains(word) || items.contains(kBook)) << items.join(u'|').toStdString();
            if (run.underX) ExpectRightAlignedMenu(*f.mnu1);
            picked = items.first();
            for (QAction* a : f.mnualtword->actions())
                if (a->text() == picked) a->trigger();
        }));
        // The text after the word starts with the typed fatha, since before was read once it was
        // in. A replacement that swallowed the mark or cut the word short would differ here.
        const QString expected = before.left(begin) + picked + before.mid(after);
        EXPECT_EQ(Box(1).Text(), expected) << "only the word changed, and the fatha stayed";
    }

    // 6. The Arabic box saved.
    void Save() {
        ASSERT_NO_FATAL_FAILURE(Focus(1));
        // The answer is laid ready before the command runs, because the save question is asked and
        // answered inside trigger().
        prompts.AnswerPath(arabicPath);
        QAction* save = main->MenuItem(u"mnuSave0"_qs);
        EXPECT_TRUE(save->shortcut().isEmpty()) << "Ctrl+S is Setting's";
        save->trigger();
        ASSERT_FALSE(prompts.Calls().empty());
        EXPECT_EQ(prompts.Calls().back().kind, support::PromptCall::Kind::SaveFile) << "the box had no file yet";
        saved = Box(1).Text();
        std::string arabic;
        ASSERT_TRUE(support::ToCp1256(saved, arabic));
        QByteArray expected = QByteArray::fromStdString(DocumentSignature());
        ASSERT_EQ(expected.size(), 49);
        expected += "\r\n" + QByteArray::fromStdString(arabic) + " ";
        EXPECT_EQ(DocFixture::ReadFile(arabicPath), expected);
        EXPECT_FALSE(Doc().DataChanged(1));
    }

    // 7. The document and the program closed without a question.
    void Close() {
        // The count is remembered because the save question is already in the list; closing may
        // not add to it.
        const std::size_t asked = prompts.Calls().size();
        main->MenuItem(u"mnuClose"_qs)->trigger();
        Settle();
        EXPECT_EQ(main->DocumentCount(), 0);
        EXPECT_EQ(prompts.Calls().size(), asked) << "closing asked nothing";
        ASSERT_NO_FATAL_FAILURE(Stop());
        // The most recently used file comes first, so the Arabic saved in the step before stands
        // ahead of the document.
        EXPECT_EQ(Setting("Recent Files", "File1"), arabicPath);
        EXPECT_EQ(Setting("Recent Files", "File2"), docPath);
        EXPECT_EQ(Setting("Options", "Show Alt"), u"0"_qs);
    }

    // 8. A second start after a crash left choices behind; the Arabic imported and aligned.
    void Reopen() {
        {
            QFile pref(Pref());
            ASSERT_TRUE(pref.open(QIODevice::WriteOnly));
            // This is the form in which the alternatives window stores a choice. The enclosing
            // block closes the file, so the text is on disk before the program starts.
            pref.write("[WORDS]\r\n1book=2\r\n");
        }
        ASSERT_NO_FATAL_FAILURE(Start({docPath}));
        EXPECT_FALSE(QFile::exists(Pref())) << "the left choices were removed at start-up";
        ASSERT_EQ(main->Documents().size(), 1);
        ASSERT_TRUE(Box(1).Text().isEmpty());
        prompts.AnswerPath(arabicPath);
        ASSERT_NO_FATAL_FAILURE(Press(1, 0, [](MnuFrm& f) {
            ASSERT_TRUE(f.mnuImportArb->isVisible() && f.mnuImportArb->isEnabled());
            f.mnuImportArb->trigger();
        }));
        EXPECT_EQ(Box(1).Text(), saved);
        const int english3 = static_cast<int>(kEnglish.lastIndexOf(u"\r\n"_qs)) + 2;
        Box(0).SetSel(english3 + 3, 0);
        ASSERT_NO_FATAL_FAILURE(Focus(0));
        QTest::keyClick(main.get(), Qt::Key_F9);
        EXPECT_EQ(Box(1).SelStart(), static_cast<int>(saved.lastIndexOf(u"\r\n"_qs)) + 2)
            << "the Arabic caret at the start of line 3";
        ASSERT_NO_FATAL_FAILURE(Stop());
    }

    // 9. Nothing left behind.
    void NoStrayFiles() {
        EXPECT_FALSE(QFile::exists(Pref()));
        for (const QString& folder : {temp.path(), DictionaryFolder(), config.path()})
            EXPECT_FALSE(Entries(folder).contains(u"$$R$$.tmp"_qs)) << folder.toStdString();
        // The two documents must be the only entries in the temporary folder, which also rules out
        // leftovers under other names.
        EXPECT_EQ(Entries(temp.path()), QStringList({u"doc.srn"_qs, u"doc_ar.srn"_qs}));
        EXPECT_EQ(Entries(programFolder), program) << "nothing new in the program folder";
        // Every dialog was one the script answered, and nothing was reported.
        EXPECT_EQ(prompts.Unscripted(), 0);
        for (const support::PromptCall& c : prompts.Calls())
            EXPECT_NE(c.kind, support::PromptCall::Kind::MsgBox) << c.Text.toStdString();
    }

    // A step builds on the state left by the one before, so the first fatal failure ends the play.
    // The blocks limit each trace to its own step, and failures are reported with that step's
    // name.
    void Play(Session r) {
        run = r;
        {
            SCOPED_TRACE("step 1, the settings and the document");
            ASSERT_NO_FATAL_FAILURE(Prepare());
        }
        {
            SCOPED_TRACE("step 2, the start with the document");
            ASSERT_NO_FATAL_FAILURE(Open());
        }
        {
            SCOPED_TRACE("step 3, F5");
            ASSERT_NO_FATAL_FAILURE(Translate());
        }
        {
            SCOPED_TRACE("step 4, the alternatives window");
            ASSERT_NO_FATAL_FAILURE(ChooseInTheAlternativesWindow());
        }
        {
            SCOPED_TRACE("step 5, the context menu's alternatives");
            ASSERT_NO_FATAL_FAILURE(ChooseInTheContextMenu());
        }
        {
            SCOPED_TRACE("step 6, Save");
            ASSERT_NO_FATAL_FAILURE(Save());
        }
        {
            SCOPED_TRACE("step 7, closing");
            ASSERT_NO_FATAL_FAILURE(Close());
        }
        {
            SCOPED_TRACE("step 8, the second start");
            ASSERT_NO_FATAL_FAILURE(Reopen());
        }
        {
            SCOPED_TRACE("step 9, stray files");
            NoStrayFiles();
        }
    }
};

TEST_F(TranslatorScenario, EnglishInterface) { Play({0, false}); }

TEST_F(TranslatorScenario, ArabicInterface) { Play({1, false}); }

TEST_F(TranslatorScenario, UnderXFromAFirstStart) {
    // On another platform plugin the whole-screen pictures would not show what X displays, so the
    // run stops before the first step.
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
    Play({0, true});
}

}  // namespace

// The main window's toolbar, its option and font ribbons, the screen-mode
// ribbon and the font boxes, and how a document's settings show in them.
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_frm.h"
#include "app/edit_setting.h"
#include "app/main_editor.h"

namespace editor {
namespace {

constexpr char kFace[] = "Face";  // the picture a button shows: "Trans", "Stop" ...
const char* const kFontSizes[] = {"8", "10", "13", "16", "18", "20", "36", "48", "72"};

QToolButton* Button(QToolBar* bar, const QString& name, QStyle::StandardPixmap picture, const QString& face,
                    const QString& tip, bool toggle = false) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setIcon(bar->style()->standardIcon(picture));
    // The name is kept beside the icon because an icon cannot be asked what it shows;
    // SetMdiProperties must change both together.
    b->setProperty(kFace, face);
    b->setToolTip(tip);
    b->setCheckable(toggle);
    bar->addWidget(b);
    return b;
}

QToolButton* TextRibbon(QToolBar* bar, const QString& name, const QString& text, const QString& tip) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(text);
    b->setProperty(kFace, text);
    b->setToolTip(tip);
    b->setCheckable(true);
    bar->addWidget(b);
    return b;
}

// Pressed is -1, not 1, so code that reads such a flag has to compare it with 0, as
// ShowDocumentSettings does.
qint16 Value(bool pressed) { return pressed ? -1 : 0; }

}  // namespace

// Widgets stand on the bar in the order they are made here. Handlers that act on a document look
// it up when they run, so the connections stay valid while documents come and go.
void MainEditor::BuildToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName(QStringLiteral("Toolbar"));
    bar->setMovable(false);
    struct Face {
        QStyle::StandardPixmap Picture;
        const char* Name;
    };
    // The rows stand in button index order. The loop below reads one row for each element of
    // barBtn_, so a longer array needs a row here, and the connections after it use the same
    // indices.
    const Face faces[] = {{QStyle::SP_FileIcon, "New"},           {QStyle::SP_DialogOpenButton, "open"},
                          {QStyle::SP_DialogSaveButton, "Save"},   {QStyle::SP_MediaPlay, "Trans"},
                          {QStyle::SP_FileDialogDetailedView, "Spelling"}, {QStyle::SP_FileDialogInfoView, "LookUp"},
                          {QStyle::SP_MediaVolume, "Speak"}};
    for (std::size_t i = 0; i < barBtn_.size(); ++i)
        barBtn_[i] = Button(bar, u"BarBtn"_qs + QString::number(i), faces[i].Picture, QString::fromLatin1(faces[i].Name),
                            QString::fromLatin1(faces[i].Name));
    connect(barBtn_[0], &QToolButton::clicked, this, &MainEditor::New);
    connect(barBtn_[1], &QToolButton::clicked, this, &MainEditor::Open);
    connect(barBtn_[2], &QToolButton::clicked, this, [this] {
        if (EditFrm* doc = ActiveEditFrm()) doc->SaveFile();
    });
    connect(barBtn_[3], &QToolButton::clicked, this, &MainEditor::TranslateOrStop);
    // The hook is read at the click, not now, so it may be set after the toolbar is built.
    connect(barBtn_[4], &QToolButton::clicked, this, [this] { RunHook(commands_.Spelling); });
    connect(barBtn_[5], &QToolButton::clicked, this, [this] { RunHook(commands_.Dictionary); });
    connect(barBtn_[6], &QToolButton::clicked, this, [this] { RunHook(commands_.ReadText); });

    bar->addSeparator();
    // The labels go through fromUtf8 because the second one is not ASCII; the tips are plain and
    // take fromLatin1.
    const char* const options[] = {"N", "\xd9\x8e", "A"};  // proper nouns, vowels, abbreviations
    const char* const optionTips[] = {"Transliteration of proper nouns", "Enable vowels",
                                      "Transliteration of abbreviations"};
    for (std::size_t i = 0; i < transOp_.size(); ++i) {
        transOp_[i] = TextRibbon(bar, u"TransOp"_qs + QString::number(i + 1), QString::fromUtf8(options[i]),
                                 QString::fromLatin1(optionTips[i]));
        // Options count from 1: transOp_[0] sends option 1, the same shift by which
        // ShowDocumentSettings reads TransOp[n + 1]. The lambda copies the number, since i is gone
        // when the user clicks.
        const auto option = static_cast<qint16>(i + 1);
        connect(transOp_[i], &QToolButton::toggled, this, [this, option](bool pressed) {
            // toggled also fires when code calls setChecked, so without this test showing a
            // document's settings would write them back into a document.
            if (RibbonsGuarded()) return;
            if (EditFrm* doc = ActiveEditFrm()) doc->SetTransOp(option, Value(pressed));
        });
    }
    bar->addSeparator();
    bIBtn_[0] = TextRibbon(bar, u"B_I_Btn0"_qs, u"B"_qs, QString());
    bIBtn_[1] = TextRibbon(bar, u"B_I_Btn1"_qs, u"I"_qs, QString());
    for (int i = 0; i < 2; ++i) {
        QFont font = bIBtn_[static_cast<std::size_t>(i)]->font();
        (i == 0 ? font.setBold(true) : font.setItalic(true));
        bIBtn_[static_cast<std::size_t>(i)]->setFont(font);
        connect(bIBtn_[static_cast<std::size_t>(i)], &QToolButton::toggled, this, [this, i](bool pressed) {
            if (RibbonsGuarded()) return;
            // The second argument picks the font property: 2 is bold and 3 italic here, while the
            // two font boxes below send 0 for the face and 1 for the size.
            if (EditFrm* doc = ActiveEditFrm()) doc->SetFontParam(Value(pressed) != 0, 2 + i);
        });
    }
    fontCombo_ = new QComboBox(bar);
    fontCombo_->setObjectName(u"Fontcombo"_qs);
    fontCombo_->setMinimumContentsLength(14);
    fontCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bar->addWidget(fontCombo_);
    fontSzCombo_ = new QComboBox(bar);
    fontSzCombo_->setObjectName(u"FontSzCombo"_qs);
    fontSzCombo_->setEditable(true);
    // Without NoInsert, Enter on a typed size would also add it to the list.
    fontSzCombo_->setInsertPolicy(QComboBox::NoInsert);
    fontSzCombo_->setMinimumContentsLength(3);
    bar->addWidget(fontSzCombo_);
    // Only the user's choices reach the document; the windows' own writes do not.
    const std::pair<QComboBox*, qint32> boxes[] = {{fontCombo_, 0}, {fontSzCombo_, 1}};
    // textActivated comes only from a user's choice, not from setCurrentText or setCurrentIndex.
    // The capture renames function to itself because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [box, function] : boxes)
        connect(box, &QComboBox::textActivated, this, [this, function = function](const QString& text) {
            if (!fontCombosReady_ || text.isEmpty()) return;
            if (EditFrm* doc = ActiveEditFrm()) doc->SetFontParam(text, function);
        });
    // A size typed and entered acts as a chosen one; a size the document
    // refuses gives way to the one it has.
    connect(fontSzCombo_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        EditFrm* doc = ActiveEditFrm();
        if (!fontCombosReady_ || !doc) return;
        if (!fontSzCombo_->currentText().isEmpty()) doc->SetFontParam(fontSzCombo_->currentText(), 1);
        // Read back after the attempt, so the box ends up with the document's own size whether the
        // typed one was taken or not; & 1 keeps the index at 0 or 1.
        const EditSetting& setting = doc->Setting();
        fontSzCombo_->setCurrentText(QString::number(setting.FontSize[static_cast<std::size_t>(setting.ActiveEdit & 1)]));
    });
    bar->addSeparator();
    cmdOptions_ = Button(bar, u"CmdOptions"_qs, QStyle::SP_TitleBarNormalButton, u"Mode"_qs,
                         u"Change screen mode (Horizontal/Vertical)"_qs, true);
    // This property is the guard that RibbonsGuarded reads: "0" lets toggles reach the document,
    // "1" holds them back.
    cmdOptions_->setProperty("Tag", u"0"_qs);
    connect(cmdOptions_, &QToolButton::toggled, this, [this](bool pressed) {
        if (RibbonsGuarded()) return;
        if (EditFrm* doc = ActiveEditFrm()) {
            doc->SetWindowStyle(Value(pressed));
            doc->ArrangeWindows();
        }
    });
}

// Clearing first lets the boxes be filled again without double entries. The sizes are only
// suggestions, since that box also takes typed text.
void MainEditor::FillFontBoxes() {
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    fontCombo_->clear();
    fontCombo_->addItems(families);
    fontSzCombo_->clear();
    for (const char* size : kFontSizes) fontSzCombo_->addItem(QString::fromLatin1(size));
}

// An index out of range gives the nearest button: -1 gives button 0 and 9 gives button 6.
QToolButton* MainEditor::BarBtn(int index) const { return barBtn_[static_cast<std::size_t>(std::clamp(index, 0, 6))]; }
// The caller counts from 1: TransOp(1) is element 0 and TransOp(3) element 2, while 0 is raised to
// 1 and 5 lowered to 3.
QToolButton* MainEditor::TransOp(int index) const { return transOp_[static_cast<std::size_t>(std::clamp(index, 1, 3) - 1)]; }
QToolButton* MainEditor::B_I_Btn(int index) const { return bIBtn_[static_cast<std::size_t>(index & 1)]; }

bool MainEditor::RibbonsGuarded() const { return cmdOptions_->property("Tag").toString() == u"1"_qs; }

void MainEditor::TranslateOrStop() {
    EditFrm* doc = ActiveEditFrm();
    if (!doc) return;
    // Status 0 is taken as a run in progress, so the same button then stops it; with any other
    // value a new run starts.
    if (doc->Get_Trans_Status() == 0) doc->StopTrans();
    else doc->DoTrans(doc->Editor(1));
}

// Applies `enable` to the commands first and then corrects single ones for the run state and for
// speech, so the later lines must stay after the loops that they override.
void MainEditor::SetMdiProperties(bool enable, qint16 transStatus) {
    for (QWidget* w : {static_cast<QWidget*>(barBtn_[2]), static_cast<QWidget*>(barBtn_[3]),
                       static_cast<QWidget*>(barBtn_[4]), static_cast<QWidget*>(barBtn_[6]),
                       static_cast<QWidget*>(cmdOptions_)})
        w->setEnabled(enable);
    for (QAction* a : {transActions_[0], transActions_[1], altWordsAction_}) a->setEnabled(enable);
    QToolButton* trans = barBtn_[3];
    // -1 stands for no run; every other status shows the stop face.
    const bool running = transStatus != -1;
    if (!running) {
        trans->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        trans->setProperty(kFace, u"Trans"_qs);
        trans->setToolTip(GetCaption(Captions::T7, trans->toolTip()));
    } else {
        trans->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
        trans->setProperty(kFace, u"Stop"_qs);
        trans->setToolTip(GetCaption(Captions::T14, trans->toolTip()));
        // The first loop may just have disabled this button, but during a run it has to stay
        // usable as the way to stop. Translate and Partial go the other way and are off even if
        // `enable` is true.
        trans->setEnabled(true);
        transActions_[0]->setEnabled(false);
        transActions_[1]->setEnabled(false);
    }
    // The hourglass shows while a run goes on.
    if (running != hourglass_) {
        // Qt stacks override cursors, and each one set needs its own restore. The flag lets only a
        // change of state through: two calls during a run followed by one after it make one set
        // and one restore.
        hourglass_ = running;
        if (hourglass_) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    }
    for (QAction* a : {saveActions_[0], saveActions_[1], printAction_, printColAction_, spellingAction_, dictionaryAction_})
        a->setEnabled(enable);
    for (QWidget* w : {static_cast<QWidget*>(fontCombo_), static_cast<QWidget*>(fontSzCombo_),
                       static_cast<QWidget*>(transOp_[0]), static_cast<QWidget*>(transOp_[1]),
                       static_cast<QWidget*>(transOp_[2]), static_cast<QWidget*>(bIBtn_[0]),
                       static_cast<QWidget*>(bIBtn_[1])})
        w->setEnabled(enable);
    const bool speech = App().SoundPresent != 0 && App().SpeechReady != 0;
    // The first loop set this button by `enable` alone; reading aloud also needs a sound device
    // and a ready speech service.
    barBtn_[6]->setEnabled(enable && speech);
    readTextAction_->setEnabled(enable && speech);
}

void MainEditor::ShowDocumentSettings(const EditSetting& setting, int box, bool stacked, bool activation) {
    const auto i = static_cast<std::size_t>(box & 1);
    // The setChecked calls below fire toggled, so the guard goes up before them and comes down
    // right after; left at "1", it would keep the user's own clicks from the document too.
    cmdOptions_->setProperty("Tag", u"1"_qs);
    // Screen mode and transliteration options belong to the whole document and change only on
    // activation; bold, italic, face and size are kept per box and are shown on a change of focus
    // as well.
    if (activation) {
        cmdOptions_->setChecked(stacked);
        for (std::size_t n = 0; n < transOp_.size(); ++n) transOp_[n]->setChecked(setting.TransOp[n + 1] != 0);
    }
    bIBtn_[0]->setChecked(setting.FontBold[i] != 0);
    bIBtn_[1]->setChecked(setting.FontItalic[i] != 0);
    cmdOptions_->setProperty("Tag", u"0"_qs);
    if (activation) fontCombosReady_ = false;
    // A face that is not installed is drawn in a substitute: the box names the face the text shows.
    int face = fontCombo_->findText(setting.FontName[i], Qt::MatchFixedString);
    if (face < 0) face = fontCombo_->findText(QFontInfo(QFont(setting.FontName[i])).family(), Qt::MatchFixedString);
    // If neither name is in the list, face is -1, which leaves the box with no current entry
    // rather than a wrong one.
    fontCombo_->setCurrentIndex(face);
    fontSzCombo_->setCurrentText(QString::number(setting.FontSize[i]));
    if (activation) fontCombosReady_ = true;
}

}  // namespace editor

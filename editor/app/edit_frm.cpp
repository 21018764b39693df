/*
 * Runs one document window: it builds the two text boxes and the progress bar, routes their focus,
 * mouse and drop events, and closes the window after its save questions. The record setting_ is
 * the shared state: GotFocus notes the active box there, and font changes, saving and paragraph
 * alignment read it. Box events arrive through eventFilter, which hands them to GotFocus, Dropped,
 * RightPress or TrimSelection. On closing, QueryUnload must agree before Release gives the engine
 * instance back. Release does its work once, from closeEvent or from the destructor, so the engine
 * must outlive the window.
 */
#include "app/edit_frm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QSize>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/keyboard.h"
#include "app/messages.h"
#include "app/para_align.h"
#include "app/par_trans.h"
#include "app/text_box.h"
#include "controls/vyn_progress_bar.h"
#include "core/document_file.h"
#include "core/engine_adapter.h"
#include "platform/paths.h"
#include "support/settingsfile.h"
#include "support/twips.h"
#include "support/vynff.h"

namespace editor {
namespace {

constexpr int kBarHeight = support::Twips(375);
// The window's design size, which the workspace places it by.
constexpr QSize kDesignSize(support::Twips(4680), support::Twips(3195));
// The font sizes a box takes, in points.
constexpr int kSmallestFontSize = 1;
constexpr int kLargestFontSize = 400;
constexpr std::uint32_t kYesNoCancelQuestion = support::MsgBoxStyle::YesNoCancel | support::MsgBoxStyle::Question;

// The mask keeps the index inside the two-element arrays whatever number comes in: 0 and 1 stay, 2
// becomes 0.
std::size_t Index(int box) { return static_cast<std::size_t>(box & 1); }

}  // namespace

QString DocumentCaption(const QString& path) { return u"Al-Sorn - "_qs + path; }

QSize EditFrm::sizeHint() const { return kDesignSize; }

EditFrm::EditFrm(EngineAdapter& engine, const QString& caption, DocumentHost host, QWidget* parent)
    : QWidget(parent), engine_(engine), host_(std::move(host)) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // The window is still hidden, so Qt holds the resize event back until it is shown; by then the
    // boxes and the bar that ArrangeWindows moves exist.
    resize(kDesignSize);
    // Document windows do not test TD_Init: a failed instance gives handle 0,
    // which every later call refuses.
    engine_.JoinUser(&setting_.EngineHandle);
    const support::SettingsFile settings;
    for (int box = 0; box < 2; ++box) {
        TextBox* b = new TextBox(this);
        boxes_[Index(box)] = b;
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSize(12);
        b->setFont(font);
        // The English box reads left to right in either interface; the Arabic
        // box is set at the end of the load.
        if (box == 0) b->setLayoutDirection(Qt::LeftToRight);
        support::BoxFont current{font.family(), 12, false, false};
        const support::BoxFont read = settings.ReadBoxFont(box, current);
        setting_.FontName[Index(box)] = read.Name;
        setting_.FontSize[Index(box)] = read.Size;
        setting_.FontBold[Index(box)] = read.Bold ? -1 : 0;
        setting_.FontItalic[Index(box)] = read.Italic ? -1 : 0;
        ApplyFont(box);
        // Both objects are watched because Qt sends focus events to the box itself but mouse
        // events to its viewport.
        b->installEventFilter(this);
        b->viewport()->installEventFilter(this);
        b->setContextMenuPolicy(Qt::NoContextMenu);
        connect(b, &QPlainTextEdit::textChanged, this, [this, box] {
            // The mark stays until SetDataChanged clears it, which SaveFile and SaveAs do after a
            // successful write. QueryUnload asks about each box that still has it.
            setting_.DataChanged[Index(box)] = -1;
            if (host_.ClearHelpPanel) host_.ClearHelpPanel();
        });
    }
    const support::TransOptions options = settings.ReadTransOptions();
    for (std::size_t n = 0; n < options.size(); ++n) setting_.TransOp[n] = options[n];
    pbar_ = new ctl::vynProgressBar(this);
    pbar_->SetMin(0);
    pbar_->SetMax(100);
    pbar_->SetBackColor(0xC0C0C0);
    pbar_->SetForeColor(0xFF8080);
    pbar_->SetAppearance(ctl::vyn3D);
    pbar_->SetBorderStyle(ctl::vynFixedSingle);
    setting_.TransStatus = -1;
    SetKeyboardDirection(boxes_[1], true);
    Set_Trans_Theme(QStringLiteral("0"), QStringLiteral("0 None"));
    loading_ = false;
    // Comes last because it places the bar and both boxes, which must all have been created.
    ArrangeWindows();
}

EditFrm::~EditFrm() { Release(); }

void EditFrm::ApplyFont(int box) {
    QFont font = boxes_[Index(box)]->font();
    font.setFamily(setting_.FontName[Index(box)]);
    // QFont takes only point sizes above 0, so a stored size of 0 or less leaves the box at the
    // size it has.
    if (setting_.FontSize[Index(box)] > 0) font.setPointSize(setting_.FontSize[Index(box)]);
    font.setBold(setting_.FontBold[Index(box)] != 0);
    font.setItalic(setting_.FontItalic[Index(box)] != 0);
    boxes_[Index(box)]->setFont(font);
}

void EditFrm::Set_Trans_Theme(const QString& theme, const QString& fullText) {
    setting_.TransTheme = theme;
    setting_.TransThemeText = fullText;
}

void EditFrm::SetTransOp(qint16 option, qint16 value) {
    // TransOp has 7 entries, so options 0 to 6 are stored and other numbers are ignored.
    if (option >= 0 && option < static_cast<qint16>(setting_.TransOp.size())) setting_.TransOp[static_cast<std::size_t>(option)] = value;
}

// Changes one font property of the active box in the settings record, then lets ApplyFont rebuild
// the font from the whole record. A size that is no number or lies outside 1 to 400, such as 401,
// returns before anything is stored, and so does an unknown function number.
void EditFrm::SetFontParam(const QVariant& param, qint32 function) {
    const int box = setting_.ActiveEdit;
    switch (function) {
    case 0: setting_.FontName[Index(box)] = param.toString(); break;
    case 1: {
        bool ok = false;
        const int size = param.toInt(&ok);
        if (!ok || size < kSmallestFontSize || size > kLargestFontSize) return;
        setting_.FontSize[Index(box)] = static_cast<qint16>(size);
        break;
    }
    case 2: setting_.FontBold[Index(box)] = param.toBool() ? -1 : 0; break;
    case 3: setting_.FontItalic[Index(box)] = param.toBool() ? -1 : 0; break;
    default: return;
    }
    ApplyFont(box);
}

void EditFrm::ArrangeWindows() {
    const int w = width(), h = height();
    pbar_->setGeometry(0, h - kBarHeight, w, kBarHeight);
    if (setting_.WindowStyle != 0) {
        // Each box gives up half the bar's height, so the two boxes and the bar share the window.
        // With a height of 420 and a bar of 20, half is 210 - 10 = 200: the boxes cover 0 to 200
        // and 200 to 400, and the bar starts at 400.
        const int half = h / 2 - kBarHeight / 2;
        boxes_[0]->setGeometry(0, 0, w, half);
        boxes_[1]->setGeometry(0, half, w, half);
    } else {
        const int half = w / 2;
        boxes_[0]->setGeometry(0, 0, half, h - kBarHeight);
        boxes_[1]->setGeometry(half, 0, half, h - kBarHeight);
    }
}

void EditFrm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeWindows();
}

void EditFrm::Set_MDI_Properties(bool enable) {
    if (host_.SetMdiProperties) host_.SetMdiProperties(enable, setting_.TransStatus);
}

EditSetting& MappedEditSetting() {
    // One record serves the whole process, so each MapEditSetting overwrites what another document
    // put there. It is a copy: later changes to setting_ reach it only when the document is mapped
    // again.
    static EditSetting mapped;
    return mapped;
}

void EditFrm::MapEditSetting() const { MappedEditSetting() = setting_; }

void EditFrm::Activated() {
    // TransStatus is 0 during a run and -1 otherwise, so a document that is still translating
    // passes false here.
    Set_MDI_Properties(setting_.TransStatus != 0);
    if (host_.ShowSettings) host_.ShowSettings(setting_, setting_.ActiveEdit, setting_.WindowStyle != 0, true);
    const bool rightToLeft = App().Language == 1;
    // Child widgets inherit this direction unless they were given their own, as the English box
    // was in the constructor.
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    support::vynff::Shared().vynChangeSystemMenu(this, rightToLeft ? 1 : 0);
}

void EditFrm::SyncEditor() {
    paraMap_.Build(boxes_[0]->Text(), boxes_[1]->Text());
    // The change counts are stored with the map they belong to; CurrentParas compares them with
    // the boxes' present counts to tell whether the map is stale.
    mapChanges_ = {boxes_[0]->Changes(), boxes_[1]->Changes()};
}

const ParaMap& EditFrm::CurrentParas() {
    // Pairs built before an edit would send a caret to another paragraph.
    if (mapChanges_ != std::array<quint64, 2>{boxes_[0]->Changes(), boxes_[1]->Changes()}) SyncEditor();
    return paraMap_;
}

void EditFrm::SyncMe() {
    SyncParaSelection(*this, setting_.ActiveEdit, QPoint(), true, CurrentParas(), false, false);
}

void EditFrm::ParTransM() {
    if (!host_.NewPartialWindow) return;
    // DoTrans processes events between paragraphs, so the user can close the partial window during
    // the run. The QPointer turns null when the window is deleted, and it is tested again before
    // the window is shown.
    QPointer<ParTrans> window = host_.NewPartialWindow(boxes_[1]->font());
    if (!window) return;
    DoTrans(window->Text1(), QString());
    if (!window) return;
    window->show();
    window->raise();
}

void EditFrm::TrimSelection(int box) {
    TextBox* b = boxes_[Index(box)];
    qint32 start = b->SelStart(), length = b->SelLength();
    if (length == 0) return;
    // TrimToWord adjusts start and length in place, and the box is then selected anew with them.
    // An empty selection has returned already, so a bare caret does not move.
    TrimToWord(b->Text(), start, length);
    b->SetSel(start, length);
}

void EditFrm::GotFocus(int box) {
    setting_.ActiveEdit = static_cast<qint16>(box);
    SetKeyboardDirection(boxes_[Index(box)], box == 1);
    if (host_.ShowSettings) host_.ShowSettings(setting_, box, setting_.WindowStyle != 0, false);
    // A box without a file leaves the caption as it stands.
    if (!FileName(box).isEmpty()) setWindowTitle(DocumentCaption(FileName(box)));
    if (host_.ClearHelpPanel) host_.ClearHelpPanel();
}

// Files take precedence over text: when the data has URLs, only the first is looked at, and the
// method ends there even if that path is not opened. Dropped text goes to the English box,
// whichever box it was dropped on. Data with neither brings the M3 message.
void EditFrm::Dropped(const QMimeData* data) {
    setFocus();
    if (data->hasUrls() && !data->urls().isEmpty()) {
        const QString path = data->urls().first().toLocalFile();
        if (OpensAsDocument(path) && host_.OpenFile) host_.OpenFile(path);
        return;
    }
    const QString text = data->hasText() ? data->text() : QString();
    if (!text.isEmpty()) boxes_[0]->SetSelText(text);
    else ShowMessage(this, Captions::M3, support::MsgBoxStyle::Exclamation);
}

void EditFrm::RightPress(int box, const QPoint& at, Qt::KeyboardModifiers modifiers) {
    TextBox* b = boxes_[Index(box)];
    b->setFocus();
    // The caret follows the click only when nothing is selected; an existing selection is kept for
    // the menu to work on.
    if (b->SelLength() == 0) b->setTextCursor(b->cursorForPosition(at));
    int wParam = 2;
    if (modifiers & Qt::ShiftModifier) wParam |= 4;
    if (modifiers & Qt::ControlModifier) wParam |= 8;
    // 10 is right button 2 plus Ctrl 8, so only Ctrl without Shift aligns the paragraphs. Ctrl and
    // Shift together make 2 + 4 + 8 = 14 and open the context menu like a plain right press.
    if (wParam == 10) {
        SyncParaSelection(*this, box, at, true, CurrentParas(), false, true);
        return;
    }
    if (host_.ContextMenu) host_.ContextMenu(box, at);
}

bool EditFrm::eventFilter(QObject* watched, QEvent* event) {
    for (int box = 0; box < 2; ++box) {
        TextBox* b = boxes_[Index(box)];
        // Focus events are noted but not consumed: the code goes on to the base class, so the box
        // still handles them itself.
        if (watched == b && event->type() == QEvent::FocusIn) GotFocus(box);
        if (watched == b && event->type() == QEvent::FocusOut && host_.ClearHelpPanel) host_.ClearHelpPanel();
        if (watched != b && watched != b->viewport()) continue;
        // A drag reaches the viewport or, when that takes none, the box itself:
        // the window takes every drop, files and empty ones too.
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            Dropped(static_cast<QDropEvent*>(event)->mimeData());
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        default: break;
        }
        if (watched != b->viewport()) continue;
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            // The box selects first; the trim follows.
            b->viewport()->removeEventFilter(this);
            QCoreApplication::sendEvent(b->viewport(), event);
            b->viewport()->installEventFilter(this);
            TrimSelection(box);
            return true;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::RightButton) break;
            RightPress(box, mouse->position().toPoint(), mouse->modifiers());
            // Returning true keeps the right press from the box, whose own handling therefore
            // cannot disturb the selection or caret RightPress has set.
            return true;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Asks about each changed box in turn, English first. Cancel at either question keeps the window,
// though a box already saved by then stays saved; No goes on without saving. The fonts and options
// are written only after both boxes are settled, so a refused close stores none of them.
bool EditFrm::QueryUnload() {
    // A run asked to stop still finishes its paragraph: the window stays until then.
    if (setting_.TransStatus == 0 || running_) {
        ShowMessage(this, Captions::M4, support::MsgBoxStyle::Critical);
        return false;
    }
    // A question names no file for an untitled document: the window it asks
    // about comes to the front first.
    if (GetDataChanged(0) || GetDataChanged(1)) BringToFront();
    const CaptionKey* questions[2] = {&Captions::M5, &Captions::M6};
    for (int box = 0; box < 2; ++box) {
        if (!GetDataChanged(box)) continue;
        const support::MsgBoxResult answer =
            ShowMessageText(this, GetCaption(*questions[box]) + u' ' + FileName(box), kYesNoCancelQuestion);
        if (answer == support::MsgBoxResult::Cancel) return false;
        if (answer == support::MsgBoxResult::Yes) {
            // SaveFile works on the active box, so the box in question has to become active first.
            setting_.ActiveEdit = static_cast<qint16>(box);
            // Text the user asked to keep is never lost: a failed or cancelled save keeps the window.
            if (!SaveFile()) return false;
        }
    }
    Set_MDI_Properties(false);
    const support::SettingsFile settings;
    for (int box = 0; box < 2; ++box)
        settings.WriteBoxFont(box, support::BoxFont{setting_.FontName[Index(box)], setting_.FontSize[Index(box)],
                                                    setting_.FontBold[Index(box)] != 0,
                                                    setting_.FontItalic[Index(box)] != 0});
    support::TransOptions options{};
    for (std::size_t n = 0; n < options.size(); ++n) options[n] = setting_.TransOp[n];
    settings.WriteTransOptions(options);
    const AppSetting& app = App();
    settings.WriteShowSwitches(app.ShowAlt, app.ShowMeaning, app.ShowSpelling);
    return true;
}

void EditFrm::BringToFront() {
    // Inside the workspace the parent is the sub-window frame, and that is what has to be restored
    // and activated. Without such a frame the widget simply raises itself.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) {
        raise();
        return;
    }
    if (sub->isMinimized()) sub->showNormal();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    sub->raise();
}

void EditFrm::closeEvent(QCloseEvent* event) {
    // A window already closed is gone for good: it asks nothing and writes nothing again.
    if (released_) {
        event->accept();
        return;
    }
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    // An accepted close also deletes the widget, through WA_DeleteOnClose. Release runs now, and
    // the destructor's later call finds released_ set and returns.
    event->accept();
    Release();
}

void EditFrm::Release() {
    if (released_) return;
    // Set before the handle is released and Closed is emitted, so a slot that leads back here does
    // nothing. The handle is already 0 when Closed goes out.
    released_ = true;
    if (setting_.EngineHandle) engine_.ReleaseUser(setting_.EngineHandle);
    setting_.EngineHandle = 0;
    emit Closed();
}

}  // namespace editor

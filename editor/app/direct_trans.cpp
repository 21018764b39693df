/*
 * Runs the batch dialog: a folder browser feeds a tree of input files, and a run translates each
 * of them line by line into its output file. Changes of folder go through SetFolder, which refills
 * both lists and the drive box. The top-level tree nodes are the work list, the first column of
 * each holding the full input path that TransFile later opens. A run stays on the GUI thread and
 * handles pending events after each line, so BatchRunning and TransStatus keep the dialog from
 * closing mid-run and carry the request to stop. The engine instance joined in the constructor is
 * given back once, by Release.
 */
#include "app/direct_trans.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QStorageInfo>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/main_editor.h"
#include "app/messages.h"
#include "app/setting_frm.h"
#include "app/speech.h"
#include "app/trans_para.h"
#include "controls/vyn_progress_bar.h"
#include "core/box_text.h"
#include "core/document_file.h"
#include "core/engine_adapter.h"
#include "core/text_helpers.h"
#include "support/live_update_file.h"
#include "support/settingsfile.h"
#include "support/twips.h"

namespace editor {

namespace {

// Role of a tree node's key text, such as "N3" for a file and "F_3" and "O_3" for its two detail
// lines.
constexpr int kNodeKey = Qt::UserRole;
// The signature of a ".srn" document; the CR LF after it stays as the output's empty first line.
constexpr std::size_t kSignatureSize = 49;

// Decides by the name's ending alone, in either letter case, so "A.TXT" passes; the content is
// looked at only when the file is translated.
bool IsBatchInput(const QString& name) {
    return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ||
           name.endsWith(QStringLiteral(".srn"), Qt::CaseInsensitive);
}

// "Windows colour" values, red in the low byte.
constexpr ctl::OleColor kGrey = 0xC0C0C0;
constexpr ctl::OleColor kDarkRed = 0x0000C0;  // RGB 192, 0, 0
constexpr ctl::OleColor kYellow = 0x00FFFF;   // RGB 255, 255, 0

// Folder and file names, paths and the tree's English lines read left to right
// in either interface; in the Arabic one they stand at the right of their rows.
// Read from the right, "/home/a.txt" would show as "home/a.txt/".
class LeftToRightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call comes first because it fills in the direction and alignment tested and changed
    // here. Only the horizontal bits are replaced, so the vertical alignment stays. Once the
    // direction is left to right, AlignRight means the real right edge and is not mirrored.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->direction != Qt::RightToLeft) return;
        option->direction = Qt::LeftToRight;
        option->displayAlignment = (option->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
    }
};

// The left-to-right mark: a path shown in a box that reads from the right keeps its order.
constexpr QChar kLeftToRightMark(0x200E);

// The root and the home folder come first; a mounted volume is added only if its root path is not
// listed yet, so the volume mounted at "/" does not appear twice.
QStringList Drives() {
    QStringList drives{QStringLiteral("/"), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !drives.contains(volume.rootPath())) drives << volume.rootPath();
    return drives;
}

}  // namespace

// Only the last extension goes: "/in/report.v2.txt" gives "report.v2" and then "report.v2.arb".
// The folder is put in front as it stands, so BatchTransPath must end with a separator. The
// input's folder plays no part, so "a.txt" and "a.srn", or two files of one name in different
// folders, share an output; AddFile turns the second away.
QString GetBatchOutName(const QString& inputPath) {
    QString name = support::FileNameOfPath(inputPath);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return App().BatchTransPath + name + QStringLiteral(".arb");
}

DirectTrans::DirectTrans(EngineAdapter& engine, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      engine_(engine) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Direct Translation"));
    if (owner) setWindowIcon(owner->windowIcon());
    // Results are not tested: a failed instance gives handle 0, which every later call refuses.
    engine_.JoinUser(&setting_.EngineHandle);
    // The options are copied into the dialog's own setting when it opens, so a run uses these
    // values and not ones saved to the settings file later.
    const support::TransOptions options = support::SettingsFile().ReadTransOptions();
    for (std::size_t n = 0; n < options.size(); ++n) setting_.TransOp[n] = options[n];
    setting_.TransTheme.clear();
    setting_.TransThemeText.clear();

    auto* outer = new QVBoxLayout(this);
    Picture1 = new QWidget(this);
    auto* grid = new QGridLayout(Picture1);
    Label1[0] = new QLabel(QStringLiteral("Directories"), Picture1);
    Label1[1] = new QLabel(QStringLiteral("Files"), Picture1);
    Label1[2] = new QLabel(QStringLiteral("File(s) to translate:"), Picture1);
    for (QLabel* l : Label1) l->setStyleSheet(QStringLiteral("color: blue"));
    Drive1 = new QComboBox(Picture1);
    Dir1 = new QListWidget(Picture1);
    File1 = new QListWidget(Picture1);
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Command3 = new QPushButton(Picture1);
    Command3->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    Command3->setEnabled(false);
    TreeView1 = new QTreeWidget(Picture1);
    TreeView1->setHeaderHidden(true);
    // Lets eventFilter see the tree's key presses before the tree does, for the Delete key.
    TreeView1->installEventFilter(this);
    engText = new QCheckBox(QStringLiteral("Include English Text"), Picture1);
    Command1 = new QPushButton(QStringLiteral("&Delete"), Picture1);
    Command4 = new QPushButton(QStringLiteral("Clear &All"), Picture1);
    Command5 = new QPushButton(QStringLiteral("&Cancel"), Picture1);
    Command1->setEnabled(false);
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Label1[1], 0, 1);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Dir1, 2, 0, 2, 1);
    grid->addWidget(File1, 1, 1, 3, 1);
    grid->addWidget(Command3, 3, 2, Qt::AlignBottom);
    grid->addWidget(engText, 4, 1);
    grid->addWidget(Label1[2], 5, 0, 1, 2);
    grid->addWidget(TreeView1, 6, 0, 3, 2);
    grid->addWidget(Command1, 6, 2);
    grid->addWidget(Command4, 7, 2);
    grid->addWidget(Command5, 8, 2, Qt::AlignTop);
    outer->addWidget(Picture1);

    auto* bottom = new QGridLayout;
    pb1 = new ctl::vynProgressBar(this);
    pb2 = new ctl::vynProgressBar(this);
    pb1->SetBackColor(kGrey);
    pb1->SetForeColor(kDarkRed);
    pb2->SetBackColor(kGrey);
    pb2->SetForeColor(kYellow);
    for (ctl::vynProgressBar* b : {pb1, pb2}) b->setFixedHeight(16);
    Command2 = new QPushButton(QStringLiteral("&Translate"), this);
    Command2->setEnabled(false);
    bottom->addWidget(pb1, 0, 0);
    bottom->addWidget(pb2, 1, 0);
    bottom->addWidget(Command2, 0, 1, 2, 1);
    outer->addLayout(bottom);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    outer->addWidget(StatusBar1);
    setFixedSize(support::Twips(6870), support::Twips(6225));

    // The list type is spelled out because the three pointers have different classes and the loop
    // needs their common base. setItemDelegate does not take ownership, so each delegate is made a
    // child of its view and dies with it.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{Dir1, File1, TreeView1})
        view->setItemDelegate(new LeftToRightItems(view));
    // The text carries the direction mark and the item data the bare path; code that needs the
    // path must read the data. The box is filled before its signal is connected, as the first item
    // added becomes current and would otherwise call DriveChange.
    for (const QString& drive : Drives()) Drive1->addItem(kLeftToRightMark + drive, drive);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &DirectTrans::DriveChange);
    // The ".." row needs no case of its own: in "/home/u" it gives "/home/u/..", which SetFolder
    // cleans to "/home".
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        SetFolder(QDir(folder_).absoluteFilePath(item->data(Qt::UserRole).toString()));
    });
    connect(File1, &QListWidget::itemSelectionChanged, this,
            [this] { Command3->setEnabled(!File1->selectedItems().isEmpty()); });
    // A double-click or Enter adds the file without the output-folder question.
    connect(File1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { AddFile(item->text()); });
    connect(Command3, &QPushButton::clicked, this, &DirectTrans::AddClick);
    connect(Command1, &QPushButton::clicked, this, &DirectTrans::DeleteClick);
    connect(Command4, &QPushButton::clicked, this, &DirectTrans::ClearAllClick);
    connect(Command5, &QPushButton::clicked, this, &DirectTrans::close);
    connect(Command2, &QPushButton::clicked, this, &DirectTrans::TranslateClick);
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { NodeClick(item); });
    connect(TreeView1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { NodeExpanded(item, true); });
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { NodeExpanded(item, false); });

    // The dialog opens again where it was last in this run of the editor.
    const QString last = App().BatchFolder;
    // The remembered folder may have been removed since, so it is tested first and the home folder
    // takes its place.
    SetFolder(!last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath());
    DoMyCaps();
}

// Covers a dialog destroyed without a close event, for example along with its owner; after a
// normal close Release finds its work done.
DirectTrans::~DirectTrans() { Release(); }

// Only direct children are searched, since the dialog is created with `owner` as its parent.
// Without an owner there is nothing to search and each call makes a new dialog.
DirectTrans* DirectTrans::Open(EngineAdapter& engine, QWidget* owner) {
    DirectTrans* frm = nullptr;
    // A closed dialog waits for its deletion: it is not the open one.
    if (owner)
        for (DirectTrans* d : owner->findChildren<DirectTrans*>(QString(), Qt::FindDirectChildrenOnly))
            if (!d->released_) frm = d;
    if (!frm) frm = new DirectTrans(engine, owner);
    frm->show();
    frm->raise();
    frm->activateWindow();
    return frm;
}

void DirectTrans::DoMyCaps() {
    ApplyCaptions(this, {{this, &Captions::BatchCaption},
                         {Command2, &Captions::BatchTranslate, true},
                         {Command5, &Captions::BatchCancel, true},
                         {Command1, &Captions::BatchDelete, true},
                         {Command4, &Captions::BatchClearAll, true},
                         {Label1[0], &Captions::BatchDirectories, true},
                         {Label1[1], &Captions::BatchFiles, true},
                         {Label1[2], &Captions::BatchToTranslate, true},
                         {engText, &Captions::BatchEnglishText, true}});
    // The layouts mirror the dialog in the Arabic interface; the labels and the
    // check box read from the right there.
    const Qt::Alignment side = App().Language != 0 ? Qt::AlignRight : Qt::AlignLeft;
    for (QLabel* l : Label1) l->setAlignment(side | Qt::AlignVCenter);
}

// The path is made absolute and clean first, because the fill methods read folder_ and the drive
// box compares it as text. The add button goes off because the refilled file list has no
// selection.
void DirectTrans::SetFolder(const QString& folder) {
    folder_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    App().BatchFolder = folder_;
    FillFolders();
    FillFiles();
    ShowFolderInBox();
    Command3->setEnabled(false);
}

void DirectTrans::ShowFolderInBox() {
    // Adding, removing and selecting lines all can change the current index; unblocked, that would
    // call DriveChange, which calls SetFolder and so comes back here.
    const QSignalBlocker block(Drive1);
    int shown = -1;
    // The extra line is passed over even when it holds this very folder, so its text is cut afresh
    // to the present width.
    for (int i = 0; i < Drive1->count() && shown < 0; ++i)
        if (i != folderItem_ && Drive1->itemData(i).toString() == folder_) shown = i;
    if (shown >= 0 && folderItem_ >= 0) {
        Drive1->removeItem(folderItem_);
        if (shown > folderItem_) --shown;
        folderItem_ = -1;
    }
    if (shown < 0) {
        if (folderItem_ < 0) {
            Drive1->addItem(QString());
            folderItem_ = Drive1->count() - 1;
        }
        // What shows first of a long path is its end: the folder the lists show.
        QStyleOptionComboBox option;
        // Takes the box's present size, so the room is right only once the layout has run.
        option.initFrom(Drive1);
        const int room = Drive1->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Drive1)
                             .width() - 4;
        Drive1->setItemText(folderItem_, kLeftToRightMark + Drive1->fontMetrics().elidedText(folder_, Qt::ElideLeft, room));
        Drive1->setItemData(folderItem_, folder_);
        shown = folderItem_;
    }
    Drive1->setCurrentIndex(shown);
    Drive1->setToolTip(folder_);
    // Remembered so that DriveChange can go back to this line when a chosen drive does not open.
    driveIndex_ = shown;
}

void DirectTrans::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The constructor's call measured the box before it was laid out; this one cuts the path to
    // the real width.
    ShowFolderInBox();
}

void DirectTrans::FillFolders() {
    Dir1->clear();
    const QDir dir(folder_);
    // The root has no parent folder, so it gets no ".." row.
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), Dir1);
        up->setData(Qt::UserRole, QStringLiteral(".."));
    }
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(name, Dir1);
        item->setData(Qt::UserRole, name);
    }
    Dir1->setToolTip(folder_);
}

void DirectTrans::FillFiles() {
    File1->clear();
    for (const QString& name : QDir(folder_).entryList(QDir::Files, QDir::Name))
        if (IsBatchInput(name)) File1->addItem(name);
}

void DirectTrans::DriveChange(int index) {
    const QString drive = Drive1->itemData(index).toString();
    const QDir dir(drive);
    if (!dir.exists() || !dir.isReadable()) {
        ShowMessageWithoutBase(this, tr("The drive %1 cannot be opened.").arg(drive), support::MsgBoxStyle::Critical,
                               App().Title);
        // Going back to the former line must not count as a new choice, or DriveChange would run
        // again for it.
        Drive1->blockSignals(true);
        Drive1->setCurrentIndex(driveIndex_);
        Drive1->blockSignals(false);
        return;
    }
    SetFolder(drive);
}

// A list taken at the time of the call, holding pointers the tree still owns: deleting a node
// leaves its pointer in the list dangling.
QList<QTreeWidgetItem*> DirectTrans::FileNodes() const {
    QList<QTreeWidgetItem*> nodes;
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) nodes << TreeView1->topLevelItem(i);
    return nodes;
}

// `name` is relative to folder_. A file already in the tree is selected and opened there instead
// of being added again, and the result is false.
bool DirectTrans::AddFile(const QString& name) {
    QString path = folder_;
    // A cleaned path ends with a separator only at the root, so "/" becomes "/a.txt" and "/home"
    // becomes "/home/a.txt".
    if (!support::IsFolderSeparator(path.back())) path += u'/';
    path += name;
    const QString out = GetBatchOutName(path);
    for (QTreeWidgetItem* node : FileNodes()) {
        if (SamePath(node->text(0), path)) {
            TreeView1->setCurrentItem(node);
            node->setExpanded(true);
            return false;
        }
    }
    // One output file for two inputs would keep only the second's translation.
    for (QTreeWidgetItem* node : FileNodes()) {
        if (GetBatchOutName(node->text(0)) == out) {
            ShowMessageText(this, GetCaption(Captions::M29) + u"\r\n"_qs + node->text(0) + u"\r\n"_qs + path,
                            support::MsgBoxStyle::Exclamation);
            return false;
        }
    }
    // The counter only grows and is not lowered by deletions, so a key is not used again within
    // the dialog's life.
    const QString k = QString::number(FileNodeCount);
    auto* node = new QTreeWidgetItem(TreeView1, {path});
    node->setData(0, kNodeKey, u"N"_qs + k);
    auto* size = new QTreeWidgetItem(node, {u"File Size = "_qs + QString::number(QFileInfo(path).size())});
    size->setData(0, kNodeKey, u"F_"_qs + k);
    // For display only: TransFile works out the output path again when it runs.
    auto* output = new QTreeWidgetItem(node, {u"Output File = "_qs + out});
    output->setData(0, kNodeKey, u"O_"_qs + k);
    TreeView1->setCurrentItem(node);
    ++FileNodeCount;
    Command2->setEnabled(true);
    return true;
}

// A folder that is set and writable passes without a question. Otherwise the user is asked, and
// any answer but Yes ends the action for the caller.
bool DirectTrans::OutputFolderUsable() {
    AppSetting& app = App();
    if (!app.BatchTransPath.isEmpty() && IsDirWritable(app.BatchTransPath)) return true;
    if (ShowMessage(this, Captions::M22, support::MsgBoxStyle::YesNo) != support::MsgBoxResult::Yes) return false;
    // The options dialog, with the main window's speech for its voice page.
    auto* main = qobject_cast<MainEditor*>(parentWidget());
    // The voice page gets a null backend when the parent is not the main window. exec returns only
    // after the dialog is closed, and the path is then read again through the `app` reference.
    settingFrm window(main ? main->SpeechModule().Backend() : nullptr, this);
    window.exec();
    return !app.BatchTransPath.isEmpty();
}

// The output folder is settled before the first file goes in, since AddFile builds the output name
// from it. The tree is hidden meanwhile, so it is not redrawn for each file.
void DirectTrans::AddClick() {
    if (!OutputFolderUsable()) return;
    TreeView1->hide();
    for (QListWidgetItem* item : File1->selectedItems()) AddFile(item->text());
    TreeView1->show();
}

// A click on a detail line moves the selection to its file, the unit that is deleted and
// translated.
void DirectTrans::NodeClick(QTreeWidgetItem* item) {
    if (item && item->parent()) TreeView1->setCurrentItem(item->parent());
    Command1->setEnabled(true);
}

// An open file stands out in bold blue with red detail lines, and closing it restores plain black.
// Detail lines have a parent and are ignored. AddFile and the run also get here, as they expand
// nodes in code.
void DirectTrans::NodeExpanded(QTreeWidgetItem* item, bool expanded) {
    if (!item || item->parent()) return;
    QFont font = item->font(0);
    font.setBold(expanded);
    item->setFont(0, font);
    item->setForeground(0, expanded ? QColor(Qt::blue) : QColor(Qt::black));
    for (int i = 0; i < item->childCount(); ++i)
        item->child(i)->setForeground(0, expanded ? QColor(Qt::red) : QColor(Qt::black));
    if (expanded) Command1->setEnabled(true);
}

void DirectTrans::DeleteClick() {
    if (TreeView1->topLevelItemCount() == 0) return;
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (node && node->parent()) node = node->parent();
    // Deleting the item takes it and its detail lines out of the tree; with no current item the
    // pointer is null and the delete does nothing.
    delete node;
    if (TreeView1->topLevelItemCount() == 0) {
        Command1->setEnabled(false);
        Command2->setEnabled(false);
    }
    TreeView1->setFocus();
}

void DirectTrans::ClearAllClick() {
    TreeView1->hide();
    TreeView1->clear();
    TreeView1->show();
}

// The Delete key works only while the Delete button is enabled, and returning true keeps the key
// from the tree. During a run Picture1 is disabled and the button with it, so the key cannot
// remove a node in use.
bool DirectTrans::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeView1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && Command1->isEnabled()) {
        DeleteClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// One button starts and stops. The stopping click arrives while the first call is still on the
// stack, through processEvents in TransFile; it only sets TransStatus and returns, and the outer
// call then leaves its loops and tidies up.
void DirectTrans::TranslateClick() {
    AppSetting& app = App();
    if (app.BatchRunning) {
        setting_.TransStatus = -1;  // the run ends after its current line
        return;
    }
    const QList<QTreeWidgetItem*> nodes = FileNodes();
    // Declining to choose a folder ends here: nothing was translated to report.
    if (!nodes.isEmpty() && !OutputFolderUsable()) return;
    if (!nodes.isEmpty()) {
        // Shuts the lists, tree and buttons for the run, because `nodes` holds plain pointers into
        // the tree. Command2 lies outside Picture1 and so can still be clicked to stop.
        Picture1->setEnabled(false);
        Command2->setText(tr("Stop"));
        setting_.TransStatus = 0;
        pb1->SetValue(0);
        pb2->SetValue(0);
        app.BatchRunning = -1;
        for (qsizetype k = 0; k < nodes.size(); ++k) {
            QTreeWidgetItem* node = nodes[k];
            // Set before the file is translated, in whole percent: three files show 33, 66 and
            // 100, the last while the third is still being worked on.
            pb1->SetValue(static_cast<float>((k + 1) * 100 / nodes.size()));
            TreeView1->setCurrentItem(node);
            node->setExpanded(true);
            // All files share setting_, so the flag is set again for each one to start at its own
            // first paragraph.
            setting_.FirstParaFlag = TD_PARA_FIRST;
            // The result is not needed here: a file that fails has shown its own message, and the
            // run goes on with the next.
            TransFile(node->text(0), setting_);
            pb2->SetValue(0);
            if (setting_.TransStatus != 0) break;
        }
        app.BatchRunning = 0;
        setting_.TransStatus = -1;
    }
    Picture1->setEnabled(true);
    pb1->SetValue(0);
    pb2->SetValue(0);
    ShowMessage(this, Captions::M15, support::MsgBoxStyle::Information);
    Command2->setText(GetCaption(Captions::BatchTranslate, QString::fromUtf8(Captions::BatchTranslate.Default), Command2,
                                 true));
}

// The input is read before the output is opened, so an unreadable input leaves an earlier output
// file as it was; opening then empties it. A stopped file is not a failure: the lines done so far
// stay on disk and the result is true.
bool DirectTrans::TransFile(const QString& path, EditSetting& setting) {
    const QString outPath = GetBatchOutName(path);
    QString text;
    // A document keeps the CR LF after its signature, as an empty first line;
    // a ".srn" name without the signature is taken whole.
    if (!ReadDocumentFile(path, text, kSignatureSize)) {
        ShowMessageText(this, GetCaption(Captions::M3) + u"\r\n"_qs + path, support::MsgBoxStyle::Critical);
        return false;
    }
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowMessageText(this, GetCaption(Captions::M28) + u"\r\n"_qs + outPath, support::MsgBoxStyle::Critical);
        return false;
    }
    // The split below looks for "\n" alone, so the line breaks must be brought to that form first.
    const QString qtText = ToQtBreaks(text);
    QStringList lines = qtText.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped; "a\n\n" keeps one blank
    // line. An empty file is a single empty piece and stays, so it still gives one line of output.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();  // the last line's end is no line of its own
    const qint64 length = qtText.size();
    qint64 done = 0;
    bool written = true;
    // The output is the system's text: UTF-8, a line ending in LF.
    for (const QString& line : lines) {
        QString piece;
        // With the box checked, each source line stands directly above its translation.
        if (engText->isChecked()) piece = line + u'\n';
        piece += TransPara(engine_, line, 0, setting) + u'\n';
        const std::string bytes = Utf8Bytes(piece, LineBreak::Lf);
        // A short write counts as a failure too, hence the comparison with the full size.
        if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            written = false;
        // Lets the bars repaint and a click on the stop button through. It runs between lines, so
        // a line is always finished and written before the run ends.
        QCoreApplication::processEvents();
        done += line.size() + 1;
        // `done` adds one for each line's break, including a last line that has none. For "ab\ncd"
        // the length is 5: the first line gives 3, or 60 percent, and the second gives 6, or 120,
        // which is left out.
        if (length > 0 && done * 100 / length <= 100) pb2->SetValue(static_cast<float>(done * 100 / length));
        if (setting.TransStatus != 0 || !written) break;
    }
    // QFile buffers its writes, so an error such as a full disk may show only at the flush; it has
    // to be tested before the file is closed.
    if (!out.flush() || out.error() != QFileDevice::NoError) written = false;
    out.close();
    if (!written)
        ShowMessageText(this, GetCaption(Captions::M28) + u"\r\n"_qs + outPath, support::MsgBoxStyle::Critical);
    return written;
}

void DirectTrans::reject() {
    // The Esc key ends up here; ignoring it during a run keeps the dialog alive while TransFile is
    // still using it.
    if (!App().BatchRunning) QDialog::reject();
}

void DirectTrans::closeEvent(QCloseEvent* event) {
    // An accepted close would delete the dialog under the running TranslateClick, so it is refused
    // until the run is over.
    if (App().BatchRunning) {
        event->ignore();
        return;
    }
    Release();
    event->accept();
}

// released_ also tells Open that this dialog is on its way out, so it is set even when there is no
// handle. A handle of 0 means that joining failed and there is nothing to give back.
void DirectTrans::Release() {
    if (released_) return;
    released_ = true;
    if (setting_.EngineHandle) engine_.ReleaseUser(setting_.EngineHandle);
    setting_.EngineHandle = 0;
}

}  // namespace editor

/*
 * Runs an update from the product list to the result lines. Start fills three parallel vectors and
 * the list from the shared file; Continue then takes the ticked rows one by one through
 * RunProduct, which has UpdateFile ask the server about each file and gathers received copies in
 * queue_ before ReplaceAll installs them together. If a product succeeded, SelfCheck asks about
 * the program itself and its library. All this happens inside the Continue click: the window stays
 * alive because progress calls process events, and Cancel only sets stopFlag_, which the download
 * and the product loop read.
 */
#include "main_frm.h"

#include "live_update_library.h"
#include "update_request.h"

#include <platform/folders.h>
#include <support/live_update_file.h>
#include <support/program_lock.h>
#include <support/prompt.h>
#include <support/twips.h>
#include <support/vynff.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace updater {

namespace {

using support::MsgBoxStyle::Critical;
using support::MsgBoxStyle::OkOnly;

// The library's progress callback carries no context: the window that runs
// the check is the one it reports to.
MainFrm* g_running = nullptr;

int Progress(int done, int total) { return g_running ? g_running->DownloadProgress(done, total) : 0; }

// Slots such as Cancel run inside this call, so members may have changed when it returns.
void LetMessagesRun() { QCoreApplication::processEvents(); }

const QString kNotUpdated = QStringLiteral(" update was not successful");

QFont ListFont() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(12);
    return f;
}

QFont LabelFont() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    return f;
}

// A private folder for this run's downloads, which nothing else can plant files in.
QString MakeRunFolder() {
    std::string path = plat::TempFolder() + "/vynXXXXXX";
    // mkdtemp replaces the X characters in place, hence the writable buffer, and creates the
    // folder open to its owner only. A failure gives an empty path, which Continue checks.
    if (!::mkdtemp(path.data())) return {};
    return QFile::decodeName(path.c_str());
}

}  // namespace

MainFrm::MainFrm(OwnFiles own, QWidget* parent) : QWidget(parent), own_(std::move(own)) {
    // Program is resolved from the process's own link to its real path. Library is left empty here
    // and looked up only in SelfCheck.
    if (own_.Program.isEmpty()) own_.Program = QFileInfo(u"/proc/self/exe"_qs).canonicalFilePath();
    if (own_.Server.isEmpty()) own_.Server = UpdateServer();
    setWindowTitle(u"Vyn Live Update"_qs);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(support::Twips(6960), support::Twips(4005));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 0, 0);
    const QPixmap icon = style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32);
    for (int p = 0; p < 2; ++p) {
        auto* page = new QWidget(this);
        pages_[static_cast<std::size_t>(p)] = page;
        outer->addWidget(page, 1);
    }
    // Page 0: the products.
    {
        auto* layout = new QVBoxLayout(pages_[0]);
        layout->setContentsMargins(0, 0, 8, 0);
        auto* top = new QHBoxLayout;
        infoLbl_ = new QLabel(u"Vyn Live Update found the following Product(s) installed on you computer. Please Select "
                              "the Product you want to update"_qs,
                              pages_[0]);
        infoLbl_->setFont(LabelFont());
        infoLbl_->setWordWrap(true);
        auto* pic = new QLabel(pages_[0]);
        pic->setPixmap(icon);
        top->addWidget(infoLbl_, 1);
        top->addWidget(pic, 0, Qt::AlignTop);
        layout->addLayout(top);
        list1_ = new QListWidget(pages_[0]);
        list1_->setFont(ListFont());
        layout->addWidget(list1_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        commands_[1] = new QPushButton(u"Continue"_qs, pages_[0]);
        commands_[2] = new QPushButton(u"Exit"_qs, pages_[0]);
        buttons->addWidget(commands_[1]);
        buttons->addWidget(commands_[2]);
        layout->addLayout(buttons);
    }
    // Page 1: the run.
    {
        auto* layout = new QVBoxLayout(pages_[1]);
        layout->setContentsMargins(0, 0, 8, 0);
        auto* top = new QHBoxLayout;
        label1_ = new QLabel(u"Vyn Live Update is now checking for new updates."_qs, pages_[1]);
        label1_->setFont(LabelFont());
        auto* pic = new QLabel(pages_[1]);
        pic->setPixmap(icon);
        top->addWidget(label1_, 1);
        top->addWidget(pic, 0, Qt::AlignTop);
        layout->addLayout(top);
        list2_ = new QListWidget(pages_[1]);
        list2_->setFont(ListFont());
        layout->addWidget(list2_, 1);
        label3_ = new QLabel(u"File update is complete"_qs, pages_[1]);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(13.5);
        label3_->setFont(f);
        label3_->setStyleSheet(u"color: #0000C0"_qs);  // &H00C00000& is blue in BGR order
        layout->addWidget(label3_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        commands_[5] = new QPushButton(u"Back"_qs, pages_[1]);
        commands_[4] = new QPushButton(u"Cancel"_qs, pages_[1]);
        commands_[3] = new QPushButton(u"Finish"_qs, pages_[1]);
        buttons->addWidget(commands_[5]);
        buttons->addWidget(commands_[4]);
        buttons->addWidget(commands_[3]);
        layout->addLayout(buttons);
    }
    // The status strip.
    auto* strip = new QWidget(this);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 2, 8, 2);
    label2_ = new QLabel(u"Vyn Live Update. No Action"_qs, strip);
    vynPr_ = new QProgressBar(strip);
    vynPr_->setRange(0, 100);
    vynPr_->setTextVisible(false);
    vynPr_->hide();
    stripLayout->addWidget(label2_, 1);
    stripLayout->addWidget(vynPr_, 1);
    outer->addWidget(strip);

    connect(list1_, &QListWidget::itemChanged, this, [this] { Ticked(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { Continue(); });
    connect(commands_[2], &QPushButton::clicked, this, &QWidget::close);
    connect(commands_[3], &QPushButton::clicked, this, &QWidget::close);
    connect(commands_[4], &QPushButton::clicked, this, [this] { Cancel(); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { Back(); });
    Start();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainFrm::~MainFrm() {
    if (g_running == this) g_running = nullptr;
}

void MainFrm::Start() {
    // An empty or stale number is skipped, not taken as the end: with entries 1 and 3 only, both
    // are still listed. RunProduct's file list differs and stops at its first gap.
    for (int i = 1; i <= 100; ++i) {
        const QString name = support::ReadLiveUpdateValue(u"Apps"_qs, QString::number(i));
        QString path;
        if (!name.isEmpty() && isValidFile(name, path)) AddFile(path);
    }
    pages_[1]->hide();
    pages_[0]->show();
    commands_[1]->setEnabled(false);
}

bool MainFrm::isValidFile(const QString& AppTitle, QString& FileName) {
    FileName = support::ReadLiveUpdateValue(AppTitle, u"exe"_qs);
    return !FileName.isEmpty() && QFileInfo(FileName).isFile();
}

void MainFrm::AddFile(const QString& FullFileName) {
    if (programPaths_.size() >= static_cast<std::size_t>(kProducts)) return;
    // The three vectors and the list rows share one index: row i of list1_ is entry i of each.
    // Code that adds, removes or sorts must treat all four alike.
    programPaths_.push_back(FullFileName);
    versions_.push_back(support::vynff::Shared().vynGetFileVersion(FullFileName));
    listTexts_.push_back(support::ProductNameOf(FullFileName));
    auto* item = new QListWidgetItem(listTexts_.back());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    QSignalBlocker block(list1_);
    list1_->addItem(item);
}

bool MainFrm::IsWorking(const QString& FileName) { return support::IsProgramRunning(FileName); }

void MainFrm::Ticked() {
    bool any = false;
    for (int i = 0; i < list1_->count(); ++i) any = any || list1_->item(i)->checkState() == Qt::Checked;
    commands_[1]->setEnabled(any);
}

// True means that the server called the file up to date, or that a new copy was received and
// stands in queue_; callers tell the two apart by looking at queue_. Refused paths, a missing
// library, a stopped download and a received result without its file give false. Nothing is
// installed here.
bool MainFrm::UpdateFile(const QString& appName, const QString& appVer, const QString& appfilename,
                         const QString& TempAppDir, const QString& root) {
    const QString name = support::FileNameOfPath(appfilename);
    label1_->setText(u"Checking "_qs + name + u" for new updated"_qs);
    label1_->repaint();
    LetMessagesRun();
    // Paths come from a file any program can write: only a product's own
    // files, named plainly, are ever replaced.
    if (!support::IsCanonicalFile(appfilename)) return false;
    if (!root.isEmpty() && !support::IsInside(appfilename, root)) return false;
    const qint64 length = QFileInfo(appfilename).size();
    // Each received file is named by its place in the queue, so two listed
    // files that share a name never overwrite each other's copy.
    const QString target = TempAppDir + u'/' + QString::number(queue_.size());
    const QString raw = TempAppDir + u"/temp00.tmp"_qs;
    const QByteArray request = UpdateRequest(own_.Server, appName, appVer, length, name);
    g_running = this;
    const int result = CheckUpdate(request.constData(), QFile::encodeName(raw).constData(),
                                   QFile::encodeName(target).constData(), &Progress);
    g_running = nullptr;
    vynPr_->hide();
    QApplication::restoreOverrideCursor();
    label2_->setText(u"Vyn Live Update"_qs);
    QFile::remove(raw);
    // A received result whose file is absent ends here too, and as it is not VYN_UPDATE_UP_TO_DATE
    // it counts as a failure.
    if (result != VYN_UPDATE_RECEIVED || !QFileInfo(target).isFile()) return result == VYN_UPDATE_UP_TO_DATE;
    // The product's program plus File1 to File100 makes at most 101 entries, which is just
    // kProducts.
    if (queue_.size() < static_cast<std::size_t>(kProducts)) queue_.push_back({appfilename, target});
    return true;
}

// The library's calls arrive here while UpdateFile waits for CheckUpdate. The answer is -1 once
// Cancel was pressed, 0 while the total is unknown and 10 otherwise.
int MainFrm::DownloadProgress(int done, int total) {
    if (stopFlag_) return -1;
    if (total != 0) {
        if (vynPr_->isHidden()) vynPr_->show();
        // 1 of 8 bytes is 12.5 and becomes 12; 3 of 8 is 37.5 and becomes 38. More bytes than
        // announced, say 300 of 200, would be 150 and is held at 100.
        const double percent = std::nearbyint(static_cast<double>(done) / total * 100.0);  // halves to even
        vynPr_->setValue(static_cast<int>(std::min(100.0, percent)));
    }
    // The message loop runs also while the total is unknown (a slow server
    // that has not sent its first line), and a Cancel pressed meanwhile ends
    // the download at once.
    LetMessagesRun();
    if (stopFlag_) return -1;
    return total == 0 ? 0 : 10;
}

// A product succeeds or fails as a whole: one file that fails its check ends the loop, and nothing
// from the queue is installed. The index i selects both the entry in the vectors and the row in
// list1_.
bool MainFrm::RunProduct(int i, const QString& runFolder) {
    const std::size_t n = static_cast<std::size_t>(i);
    const QString text = listTexts_[n];
    label2_->setText(u"Vyn Live Update. Checking "_qs + text + u"....."_qs);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LetMessagesRun();
    // The download folder is named by the position, never by text from the shared file.
    const QString folder = runFolder + u"/p"_qs + QString::number(i);
    QDir().mkdir(folder);
    queue_.clear();
    const QString root = support::InstallRootOf(programPaths_[n]);
    bool ok = UpdateFile(text, versions_[n], programPaths_[n], folder, root);
    for (int k = 1; ok && k <= 100; ++k) {
        bool tooLong = false;
        const QString file = support::ReadLiveUpdateValue(text, u"File"_qs + QString::number(k), &tooLong);
        if (tooLong) ok = false;  // a path that cannot be read whole is never guessed at
        // tooLong is handled first, so an unreadable entry that also comes back empty fails the
        // product instead of passing for the end of the list.
        if (file.isEmpty()) break;
        ok = UpdateFile(text, ListedFileVersion(file), file, folder, root);
    }
    // UpdateFile already restores the cursor after a check, but its early returns do not; with no
    // override left this call does nothing.
    QApplication::restoreOverrideCursor();
    if (ok) {
        // An empty queue still goes through ReplaceAll, which returns true for it, so a product
        // with nothing new ends as up-to-date.
        const bool received = !queue_.empty();
        ok = ReplaceAll(queue_, [&](std::size_t) {
            support::Prompts().MsgBox(this,
                                      u"Cannot update File. Please make sure that you have closed "_qs + text +
                                          u" and press OK"_qs,
                                      OkOnly, QString());
        });
        if (ok) {
            list2_->addItem(text + (received ? u" has been updated successfully"_qs : u" is up-to-date"_qs));
            QSignalBlocker block(list1_);
            list1_->item(i)->setCheckState(Qt::Unchecked);
        }
    }
    if (!ok) list2_->addItem(text + kNotUpdated);
    queue_.clear();
    support::vynff::Shared().DelDirectory(folder);
    return ok;
}

QString MainFrm::OwnVersion() const { return support::vynff::Shared().vynGetFileVersion(own_.Program); }

// Calls UpdateFile with an empty root, which skips the install-folder test, and takes the received
// copy out of queue_ at once so that it never reaches ReplaceAll. For an installed file
// /opt/v/prog and the suffix .001, the copy is written as prog.001.part and becomes prog.001; then
// File1 holds the installed path and File2 that of the new copy.
void MainFrm::SelfCheck(const QString& runFolder) {
    // A new copy cannot replace a running program or a loaded library: it is
    // left beside the installed file for the editor's next start to rename.
    // True when the server answered the check (a new copy or "up to date").
    auto check = [&](const QString& installed, const QString& version, const char* suffix, const char* key1,
                     const char* key2) {
        queue_.clear();
        if (installed.isEmpty() || !UpdateFile(u"Live Update"_qs, version, installed, runFolder, QString())) return false;
        if (queue_.empty()) return true;  // up to date
        const QString received = queue_.back().Downloaded;
        queue_.clear();
        const QString copy = installed + QString::fromLatin1(suffix);
        QFile::remove(copy);
        // Copied beside the installed file, then renamed, so that the copy the
        // editor will find is always whole.
        const QString partial = copy + u".part"_qs;
        // QFile::copy refuses an existing target, so a leftover .part file would block the copy.
        QFile::remove(partial);
        if (!QFile::copy(received, partial) || std::rename(QFile::encodeName(partial).constData(),
                                                            QFile::encodeName(copy).constData()) != 0) {
            // The result is still true: the server did answer, so a copy that failed here does not
            // hold back the library check.
            QFile::remove(partial);
            return true;
        }
        support::WriteLiveUpdateValue(u"Update"_qs, QString::fromLatin1(key1), installed);
        support::WriteLiveUpdateValue(u"Update"_qs, QString::fromLatin1(key2), copy);
        return true;
    };
    // The library goes with its program: no program check, no library check.
    if (!check(own_.Program, OwnVersion(), ".001", "File1", "File2")) return;
    const QString library = own_.Library.isEmpty() ? LibraryFile() : own_.Library;
    check(library, support::vynff::Shared().vynGetFileVersion(library), ".002", "File3", "File4");
}

void MainFrm::Continue() {
    support::Prompts().MsgBox(this, u"Please make sure that all the applications you selected are currently closed"_qs,
                              OkOnly, QString());
    // Cleared for each run; a flag left from a cancelled run would make the first progress call
    // answer -1.
    stopFlag_ = false;
    const QString runFolder = MakeRunFolder();
    list2_->clear();
    pages_[0]->hide();
    pages_[1]->show();
    commands_[3]->setEnabled(false);
    commands_[5]->setEnabled(false);
    commands_[4]->setEnabled(true);
    label3_->hide();
    int succeeded = 0;
    for (int i = 0; i < ProductCount(); ++i) {
        if (list1_->item(i)->checkState() != Qt::Checked) continue;
        // Without a download folder nothing can be fetched: each product says so.
        if (runFolder.isEmpty()) {
            list2_->addItem(listTexts_[static_cast<std::size_t>(i)] + kNotUpdated);
            continue;
        }
        list1_->setCurrentRow(i);
        // A running product ends the whole run, not just its own row. Products done before it stay
        // updated, the download folder is removed, and SelfCheck is skipped.
        if (IsWorking(programPaths_[static_cast<std::size_t>(i)])) {
            support::Prompts().MsgBox(
                this, listTexts_[static_cast<std::size_t>(i)] + u" is currently running. Please close the application and try again"_qs,
                OkOnly | Critical, QString());
            support::vynff::Shared().DelDirectory(runFolder);
            Back();
            return;
        }
        if (RunProduct(i, runFolder)) ++succeeded;
        // RunProduct has already written its line for this product; ticked rows after a Cancel get
        // none.
        if (stopFlag_) break;
    }
    // SelfCheck uses the run folder for its own downloads, so it must come before the folder is
    // deleted.
    if (succeeded > 0 && !stopFlag_ && !runFolder.isEmpty()) SelfCheck(runFolder);
    if (!runFolder.isEmpty()) support::vynff::Shared().DelDirectory(runFolder);
    label1_->clear();
    commands_[3]->setEnabled(true);
    commands_[5]->setEnabled(true);
    commands_[4]->setEnabled(false);
    // A run in which nothing was brought up to date ends with its failure lines only.
    label3_->setVisible(succeeded > 0);
}

// Runs inside LetMessagesRun during a check. The next look at the flag, in DownloadProgress or
// after RunProduct, ends the run; products already replaced are kept.
void MainFrm::Cancel() { stopFlag_ = true; }

// Leaves the ticks as they are: failed products stay ticked for another try, since RunProduct
// unticks only those that succeeded.
void MainFrm::Back() {
    pages_[1]->hide();
    pages_[0]->show();
    label3_->hide();
}

}  // namespace updater

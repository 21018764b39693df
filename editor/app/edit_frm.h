// The document window: an English and an Arabic box, a progress bar, one
// engine instance of its own joined to the process-wide one, its settings
// record and its paragraph map.
#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "app/edit_setting.h"
#include "core/document_file.h"
#include "core/para_map.h"

class QMimeData;

namespace ctl {
class vynProgressBar;
}

namespace editor {

class EngineAdapter;
class ParTrans;
class TextBox;

// The copy of a document's settings that the alternatives window works on.
EditSetting& MappedEditSetting();

// What the document window asks of the main window.
struct DocumentHost {
    std::function<void(const QString& path)> OpenFile;         // a dropped file, as a new document
    std::function<void()> ClearHelpPanel;                      // status panel 1
    std::function<void(bool enable, qint16 transStatus)> SetMdiProperties;
    std::function<void(int box, const QPoint& at)> ContextMenu;      // a right press without Ctrl alone
    std::function<void(const QString& path)> PushRecentFile;         // a box saved under a new name
    std::function<void(const QString& path)> RenameDocument;         // the English box saved under a new name
    // The partial-translation window, fresh (an open one closes first), its box in `arabicFont`.
    std::function<ParTrans*(const QFont& arabicFont)> NewPartialWindow;
    // The document's settings into the main window's ribbons and font boxes: all
    // of them on activation, the fonts of box `box` when it takes the focus.
    std::function<void(const EditSetting& setting, int box, bool stacked, bool activation)> ShowSettings;
};

// A document window's caption once a box has a file.
QString DocumentCaption(const QString& path);

class EditFrm : public QWidget {
    Q_OBJECT
public:
    EditFrm(EngineAdapter& engine, const QString& caption, DocumentHost host = {}, QWidget* parent = nullptr);
    ~EditFrm() override;

    // Editor(0) the English box, Editor(1) the Arabic box.
    TextBox* Editor(int box) const { return boxes_[static_cast<std::size_t>(box & 1)]; }
    ctl::vynProgressBar* pbar() const { return pbar_; }
    TD_HANDLE EngineHandle() const { return setting_.EngineHandle; }
    const EditSetting& Setting() const { return setting_; }
    // The paragraph map as last built.
    const ParaMap& Paras() const { return paraMap_; }
    // The paragraph map, built again first when either box changed since.
    const ParaMap& CurrentParas();
    DocumentHost& Host() { return host_; }

    void Set_Trans_Theme(const QString& theme, const QString& fullText);
    void SetTransOp(qint16 option, qint16 value);
    // A running translation stops after its current paragraph.
    void StopTrans() { setting_.TransStatus = -1; }
    qint16 Get_Trans_Status() const { return setting_.TransStatus; }
    void SetWindowStyle(qint16 value) { setting_.WindowStyle = value; }
    // 0 name, 1 size, 2 bold, 3 italic of the active box; another number does nothing.
    void SetFontParam(const QVariant& param, qint32 function);
    void ArrangeWindows();
    qint16 GetActiveEdit() const { return setting_.ActiveEdit; }
    bool GetDataChanged(int box) const { return setting_.DataChanged[static_cast<std::size_t>(box & 1)] != 0; }
    bool DataChanged(int box) const { return GetDataChanged(box); }
    void SetDataChanged(int box, bool changed) { setting_.DataChanged[static_cast<std::size_t>(box & 1)] = changed ? -1 : 0; }
    const QString& FileName(int box) const { return setting_.FileName[static_cast<std::size_t>(box & 1)]; }
    void SetFileName(const QString& path, int box = 0) { setting_.FileName[static_cast<std::size_t>(box & 1)] = path; }
    // The line breaks a plain-text save of the box writes: those of the file it
    // was read from, LF for a box read from none.
    LineBreak BoxLineBreak(int box) const { return lineBreaks_[static_cast<std::size_t>(box & 1)]; }
    void SetLineBreak(int box, LineBreak lineBreak) { lineBreaks_[static_cast<std::size_t>(box & 1)] = lineBreak; }
    void Set_MDI_Properties(bool enable);
    // Saves the active box (asking for a name when it has none); true when the file was written.
    bool SaveFile();
    // Saves the active box under the name the user gives; false when cancelled or not written.
    bool SaveAs();
    void SyncEditor();
    // Copies the settings record into the one the alternatives window reads.
    void MapEditSetting() const;
    void MapParas(ParaMap& newParas) { newParas = CurrentParas(); }
    // A translation run into `myBox` of `myText`, or when that is empty of the
    // English box's selection, or else of the whole English text; the message
    // loop runs between paragraphs.
    void DoTrans(TextBox* myBox, const QString& myText = QString());
    // The translation of the English selection (or text) into the partial-translation window.
    void ParTransM();
    // Paragraph alignment from the active box.
    void SyncMe();
    // The window became the active document.
    void Activated();
    // Double-click: the box's selection trimmed to its word characters.
    void TrimSelection(int box);
    // A drop on either box.
    void Dropped(const QMimeData* data);
    // A right-button press in a box: wParam from the press (right 2, Shift 4, Ctrl 8).
    void RightPress(int box, const QPoint& at, Qt::KeyboardModifiers modifiers);
    // The design size: the workspace places and cascades the window by it.
    QSize sizeHint() const override;

signals:
    // Once, when the window closes (or goes without closing): its instance is released by then.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct EditFrmTestAccess;
    void Release();
    // Writes box `box` to `path`; false, after telling the user, when nothing was written.
    bool WriteBox(int box, const QString& path);
    void ApplyFont(int box);
    void GotFocus(int box);
    // The closing questions; false when the window must stay.
    bool QueryUnload();
    // Shows the window above the other documents, restored when minimised.
    void BringToFront();

    bool released_ = false;
    EngineAdapter& engine_;
    DocumentHost host_;
    EditSetting setting_;
    ParaMap paraMap_;
    std::array<TextBox*, 2> boxes_{};
    ctl::vynProgressBar* pbar_ = nullptr;
    bool loading_ = true;
    bool running_ = false;  // DoTrans is between its first and last step
    std::array<quint64, 2> mapChanges_{};  // the boxes' change counts when the map was built
    std::array<LineBreak, 2> lineBreaks_{LineBreak::Lf, LineBreak::Lf};
};

}  // namespace editor

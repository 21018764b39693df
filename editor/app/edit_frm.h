// The document window: an English and an Arabic box, one engine instance of
// its own joined to the process-wide one, and its slot in the main window's list.
#pragma once
#include <QString>
#include <QWidget>
#include <array>

#include "sornvamber.h"

namespace editor {

class EngineAdapter;
class TextBox;

class EditFrm : public QWidget {
    Q_OBJECT
public:
    EditFrm(EngineAdapter& engine, const QString& caption, QWidget* parent = nullptr);
    ~EditFrm() override;

    // Editor(0) the English box, Editor(1) the Arabic box.
    TextBox* Editor(int box) const { return boxes_[static_cast<std::size_t>(box & 1)]; }
    TD_HANDLE EngineHandle() const { return handle_; }

    bool DataChanged(int box) const { return changed_[static_cast<std::size_t>(box & 1)]; }
    void SetDataChanged(int box, bool changed) { changed_[static_cast<std::size_t>(box & 1)] = changed; }
    const QString& FileName(int box) const { return fileNames_[static_cast<std::size_t>(box & 1)]; }
    void SetFileName(const QString& path, int box = 0) { fileNames_[static_cast<std::size_t>(box & 1)] = path; }

signals:
    // Once, when the window closes (or goes without closing): its instance is released by then.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Release();

    bool released_ = false;
    EngineAdapter& engine_;
    TD_HANDLE handle_ = 0;
    std::array<TextBox*, 2> boxes_{};
    std::array<bool, 2> changed_{};
    std::array<QString, 2> fileNames_;
};

}  // namespace editor

// The partial-translation window: the Arabic of a document's English selection
// (or of its whole English text) in a small side window of its own, leaving
// the document's Arabic box as it is.
#pragma once
#include <QWidget>

class QFont;

namespace editor {

class TextBox;

// Where the window stood when it last closed, in pixels; all 0 until then.
// It lives for the run of the program and is saved nowhere.
struct ParTransPlace {
    qint32 Left = 0, Top = 0, Width = 0, Height = 0;
};
ParTransPlace& PartialPlace();

class ParTrans : public QWidget {
    Q_OBJECT
public:
    // A window owned by `owner` whose box takes `arabicFont` (the active
    // document's Arabic box's), at its last place when it had one.
    ParTrans(QWidget* owner, const QFont& arabicFont);

    TextBox* Text1() const { return text1_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activated();

    TextBox* text1_ = nullptr;
};

}  // namespace editor

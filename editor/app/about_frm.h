// The about box: the product's name and version drawn with letter spacing that
// narrows frame by frame until the text settles, then the product's icon.
#pragma once
#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace editor {

// The letter spacing of each frame of the animation from `start` to `end`: it
// falls one unit a frame until it passes -3, then (without `loop`) opens again
// ever more slowly and stops at `end`. At most `maxFrames` frames.
std::vector<int> SpacingFrames(int start, int end, bool loop, std::size_t maxFrames = 4096);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFrame = 20;  // ms

    explicit frmAbout(QWidget* owner = nullptr);

    void DoMyCaps();
    // Starts the animation unless it runs.
    void Animate();
    // Draws the next frame; false when nothing is left to draw.
    bool NextFrame();
    bool Animating() const { return animating_; }
    // The line being drawn: 0 the name, 1 the version, 2 when both are done.
    int CurrentLine() const { return line_; }
    QLabel* imgIcon() const { return imgIcon_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QTimer* FrameTimer() const { return timer_; }
    const QPixmap& Surface() const { return surface_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    struct Line {
        QString Text;
        QPoint At;
        int PointSize;
        std::vector<int> Frames;
        QColor Color;
    };
    void DrawFrame(const Line& line, int spacing);
    void Stop();

    bool animating_ = false;
    int line_ = 0;            // the line being drawn
    std::size_t frame_ = 0;   // its next frame
    std::vector<Line> lines_;
    QRect drawn_;             // where the current line's last frame went
    QPixmap surface_;
    QLabel* imgIcon_;
    QPushButton* cmdOK_;
    QTimer* timer_;
};

}  // namespace editor

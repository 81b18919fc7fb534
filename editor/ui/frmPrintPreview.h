#pragma once
// "Print Preview": the pages of a text control one or two at a time, fitted to the window or at
// 75 % or 100 %, and a range of them printed. It owns no document: the caller's control holds it
// and its page, and the preview renders each page through the control's print zoom, which it gives
// back when it prints and when it closes. The arithmetic is in editor/PreviewLayout.h.
#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;

namespace plat {
class TextControl;
}

class frmPrintPreview;

// A white page of the preview: draws page CurPage (the left one) or CurPage + 1 (the right one).
class PreviewPicture : public QWidget {
    Q_OBJECT
public:
    PreviewPicture(frmPrintPreview* preview, int index, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    frmPrintPreview* preview_;
    int index_;
};

class frmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget* parent = nullptr);
    ~frmPrintPreview() override;

    // Binds the control, reads its page size and print zoom, starts on page 1 fitted, one page,
    // and shows the preview modally; returns when it is closed.
    void ShowPreview(plat::TextControl& control);

    void UpdateControls();
    void RefreshPages();
    void ChooseZoom(int mode);
    void Form_Resize();
    void btnNext_Click();
    void btnPrevious_Click();
    void btnPages_Click();
    void btnPrint_Click();
    void scroll_Change();
    // A press of the left button on the left (0) or the right (1) page at `x`, `y` of a picture
    // `width` x `height` (any unit).
    void picPage_MouseDown(int index, Qt::KeyboardModifiers modifiers, int x, int y, int width, int height);
    // Draws the page of picture `index` into it (the paint of the picture).
    void DrawPage(QPainter& painter, int index, const QSize& pixels, int dpi);

    int pageCount() const;

    int CurPage = 1;
    int SavedZoom = 100;
    int ZoomMode = 0;
    bool TwoPages = false;

    QWidget* Frame1 = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnPages = nullptr;
    QPushButton* btnZoomIn = nullptr;
    QPushButton* btnZoomOut = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblPage = nullptr;
    QWidget* picMain = nullptr;
    PreviewPicture* picPage1 = nullptr;
    PreviewPicture* picPage2 = nullptr;
    QScrollBar* scrollV = nullptr;
    QScrollBar* scrollH = nullptr;

    plat::TextControl* control() const { return control_; }

public slots:
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void giveZoomBack();
    int twips(int pixels) const;
    int pixels(int twips) const;

    plat::TextControl* control_ = nullptr;
    int pageWidth_ = 12240;
    int pageHeight_ = 15840;
    bool laying_ = false;
};

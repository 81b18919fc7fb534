// Anchored pictures in the text control: drawn on the sheet, a click selects one, Alt+drag moves
// it (anchored anew) or resizes it from a handle, the same drag without Alt selects text, and
// Delete, Ctrl+X, Ctrl+V and Ctrl+Z act on it, each one step.
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextDocument.h"
#include "platform/ui/TextControl.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <memory>

namespace {

plat::Picture redPicture()
{
    QImage image(48, 32, QImage::Format_RGB32); // 720 x 480 twips at 96 dots an inch
    image.fill(Qt::red);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return *plat::pictureFromBytes(bytes);
}

struct Shown {
    std::shared_ptr<plat::TextDocument> doc = std::make_shared<plat::TextDocument>();
    plat::TextControl control;

    Shown()
    {
        plat::installFontSubstitutions();
        QByteArray text;
        for (int n = 1; n <= 40; ++n)
            text += "Paragraph " + QByteArray::number(n) + " of the sheet\r\n";
        doc->load(text, plat::DocFormat::Text);
        doc->insertAnchoredPicture(redPicture(), QPointF(2000, 3000));
        control.setDocument(doc);
        control.resize(900, 700);
        control.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
    }
    plat::PlacedPicture picture() const
    {
        const auto all = doc->anchoredPictures();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? plat::PlacedPicture() : all.front();
    }
    int paragraph() const { return doc->document().findBlock(picture().position).blockNumber(); }
    // A point given in twips on page 1, in the viewport's pixels.
    QPoint at(QPointF twips) const
    {
        const QRect sheet = control.pageRect(0);
        const double scale = sheet.width() / double(doc->page().paperWidth);
        return sheet.topLeft() + (twips * scale).toPoint() -
               QPoint(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
    }
    void send(QEvent::Type type, QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
    {
        QMouseEvent e(type, QPointF(p), control.viewport()->mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, mods);
        QApplication::sendEvent(control.viewport(), &e);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, mods);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, mods);
        send(QEvent::MouseMove, to, Qt::LeftButton, mods);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton, mods);
    }
    QImage grab() { return control.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

TEST(TextControlPictures, AClickSelectsAltDragsMoveAndResizeAndAPlainDragSelectsText)
{
    Shown s;
    ASSERT_EQ(s.control.logicalDpiX(), 96);
    const plat::PlacedPicture start = s.picture();
    const int firstParagraph = s.paragraph();
    EXPECT_EQ(s.grab().pixel(s.at(start.rect.center())), qRgb(255, 0, 0));

    // A click selects it: handles at its corners.
    QTest::mouseClick(s.control.viewport(), Qt::LeftButton, {}, s.at(start.rect.center()));
    EXPECT_EQ(s.doc->selectedPicture(), start.position);
    const QImage selected = s.grab();
    EXPECT_EQ(selected.pixel(s.at(start.rect.topLeft()) + QPoint(1, 1)), qRgb(255, 255, 255));

    // Alt+drag by 720 twips (48 pixels) right and down: moved, anchored to a later paragraph.
    s.drag(s.at(start.rect.center()), s.at(start.rect.center()) + QPoint(48, 48), Qt::AltModifier);
    const plat::PlacedPicture moved = s.picture();
    EXPECT_EQ(moved.rect, start.rect.translated(720, 720));
    EXPECT_GT(s.paragraph(), firstParagraph);
    EXPECT_FALSE(s.doc->hasSelection());
    EXPECT_EQ(s.doc->selectedPicture(), moved.position);

    // Alt+drag on the bottom right handle: resized, the top left corner stays.
    s.drag(s.at(moved.rect.bottomRight()), s.at(moved.rect.bottomRight()) + QPoint(24, 16), Qt::AltModifier);
    EXPECT_EQ(s.picture().rect, QRectF(moved.rect.topLeft(), QSizeF(720 + 360, 480 + 240)));

    // The same drag without Alt selects text and leaves the picture.
    const plat::PlacedPicture resized = s.picture();
    s.drag(s.at(resized.rect.center()), s.at(resized.rect.center()) + QPoint(48, 48), {});
    EXPECT_EQ(s.picture().rect, resized.rect);
    EXPECT_TRUE(s.doc->hasSelection());
    EXPECT_EQ(s.doc->selectedPicture(), -1);

    // Undo takes each step back.
    QTest::keyClick(&s.control, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.picture().rect, moved.rect);
    QTest::keyClick(&s.control, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.picture().rect, start.rect);
    EXPECT_EQ(s.paragraph(), firstParagraph);
}

TEST(TextControlPictures, DeleteCutPasteAndUndoActOnTheSelectedPicture)
{
    Shown s;
    const plat::PlacedPicture start = s.picture();
    const QString text = s.doc->text();
    QTest::mouseClick(s.control.viewport(), Qt::LeftButton, {}, s.at(start.rect.center()));
    ASSERT_EQ(s.doc->selectedPicture(), start.position);
    QTest::keyClick(&s.control, Qt::Key_Delete);
    EXPECT_TRUE(s.doc->anchoredPictures().empty());
    EXPECT_EQ(s.doc->text().size(), text.size() - 1); // no text went with it
    EXPECT_NE(s.grab().pixel(s.at(start.rect.center())), qRgb(255, 0, 0));
    QTest::keyClick(&s.control, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.picture().rect, start.rect);

    QTest::mouseClick(s.control.viewport(), Qt::LeftButton, {}, s.at(start.rect.center()));
    ASSERT_EQ(s.doc->selectedPicture(), s.picture().position);
    QTest::keyClick(&s.control, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(s.doc->anchoredPictures().empty());
    QTest::keyClick(&s.control, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.picture().rect, start.rect);
    EXPECT_EQ(s.picture().picture, start.picture);
    EXPECT_EQ(s.doc->text(), text);
    EXPECT_EQ(s.grab().pixel(s.at(start.rect.center())), qRgb(255, 0, 0));

    // A key that moves the caret ends the picture's selection: Delete is the text's again.
    QTest::mouseClick(s.control.viewport(), Qt::LeftButton, {}, s.at(start.rect.center()));
    QTest::keyClick(&s.control, Qt::Key_Home);
    EXPECT_EQ(s.doc->selectedPicture(), -1);
    QTest::keyClick(&s.control, Qt::Key_Delete);
    EXPECT_EQ(s.doc->anchoredPictures().size(), 1u);
}

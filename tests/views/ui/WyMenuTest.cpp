/*
 * Feeds made-up events and signals to three widget helpers and reads back their answers: a filter
 * that reports a modifier key clicked alone, a menu that swaps the cursor of the drawing area, and
 * a delegate that paints an icon without its text. The filter remembers earlier events, so the
 * order of the steps is part of each case. The menus share one stack of saved cursors and reach
 * the drawing area through the active document of the fake host. Painting is judged by the pixels
 * of an image.
 */
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWheelEvent>

#include "core/WyString.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "views/ui/WyItemDelegate.h"
#include "views/ui/WyMenu.h"
#include "views/ui/WyModifierKeyFilter.h"

namespace
{
QKeyEvent key(QEvent::Type type, int code, Qt::KeyboardModifiers modifiers)
{
  return QKeyEvent(type, code, modifiers);
}

// Feeds the events in turn and keeps each answer.
struct Step
{
  QEvent::Type type;
  int key;
  Qt::KeyboardModifiers modifiers;
  // The key code when this event completes a click, otherwise 0.
  int answer;
};

// Takes the filter by reference, so its state carries from step to step and can still be read by
// the caller afterwards.
void run(CWyModifierKeyFilter& filter, std::initializer_list<Step> steps, const char* name)
{
  int i = 0;
  for (const Step& s : steps)
  {
    QKeyEvent event = key(s.type, s.key, s.modifiers);
    EXPECT_EQ(filter.FilterModifierClick(&event), s.answer) << name << " step " << i;
    ++i;
  }
}

// A click is reported on the release, not on the press, and only if no other key came in between.
TEST(WyModifierKeyFilter, ClicksOfAModifierAlone)
{
  {
    CWyModifierKeyFilter filter;
    run(filter,
        {{QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 0}, {QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, Qt::Key_Shift}},
        "shift alone");
    EXPECT_EQ(filter.GetModifierKeyClicked(), Qt::Key_Shift);
  }
  {
    CWyModifierKeyFilter filter;
    run(filter,
        {{QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 0},
         {QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, 0},
         {QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, 0},
         {QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 0}},
        "shift with a letter");
    EXPECT_EQ(filter.GetModifierKeyClicked(), 0);
  }
  {
    // Two clicks through one filter: the first must leave nothing behind that spoils the second.
    CWyModifierKeyFilter filter;
    run(filter,
        {{QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 0},
         {QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, Qt::Key_Control},
         {QEvent::KeyPress, Qt::Key_Meta, Qt::MetaModifier, 0},
         {QEvent::KeyRelease, Qt::Key_Meta, Qt::NoModifier, Qt::Key_Meta}},
        "control, then meta");
  }
  {
    // A release without a press seen first is no click.
    CWyModifierKeyFilter filter;
    run(filter, {{QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, 0}}, "unseen press");
  }
}

TEST(WyModifierKeyFilter, AMouseClickWithTheModifierHeldIsNoClick)
{
  CWyModifierKeyFilter filter;
  QKeyEvent press = key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  filter.FilterModifierClick(&press);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(filter.FilterModifierClick(&click), 0);
  // By now Control alone has gone down and up, but the mouse press made with it held has used it
  // up, so the release answers 0.
  QKeyEvent release = key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
  EXPECT_EQ(filter.FilterModifierClick(&release), 0);
  // A wheel turn without modifiers clears the mask again.
  QKeyEvent again = key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  filter.FilterModifierClick(&again);
  QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  EXPECT_EQ(filter.FilterModifierClick(&wheel), 0);
  // The same release event that answered 0 above now gives the key, because the wheel turn carried
  // no modifier while the mouse press carried Control.
  EXPECT_EQ(filter.FilterModifierClick(&release), Qt::Key_Control);
}

TEST(WyModifierKeyFilter, IgnoringTheNextRelease)
{
  CWyModifierKeyFilter filter;
  QKeyEvent press = key(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  filter.FilterModifierClick(&press);
  // Without this call the press and release of Alt would count as a click, as they do for Shift
  // alone.
  filter.SetIgnoreNextRelease(Qt::AltModifier);
  QKeyEvent release = key(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_EQ(filter.FilterModifierClick(&release), 0);
  // A null event, and one of a kind the filter does not handle, are accepted and answer 0.
  EXPECT_EQ(filter.FilterModifierClick(nullptr), 0);
  QEvent other(QEvent::FocusIn);
  EXPECT_EQ(filter.FilterModifierClick(&other), 0);
}

// The signals are emitted by hand, so no menu has to pop up. Showing the outer menu saves the
// cross and sets the arrow; showing the inner one saves the cursor in force at that moment; each
// hiding takes back the latest one saved.
TEST(WyMenu, NestedMenusGiveTheCursorsBackInReverse)
{
  CWyFakeHost host;
  CWyFakeDocument document;
  QWidget area;
  area.setCursor(Qt::CrossCursor);
  document.m_pWidget = &area;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  CWyMenu outer;
  CWyMenu inner(CWyString(L"Inner"));
  EXPECT_EQ(inner.title(), "Inner");
  emit outer.aboutToShow();
  EXPECT_EQ(area.cursor().shape(), Qt::ArrowCursor);
  // Makes the two saved cursors differ, so that giving them back in the wrong order would show.
  area.setCursor(Qt::SizeAllCursor);
  emit inner.aboutToShow();
  EXPECT_EQ(CWyMenu::savedCursorCount(), 2);
  emit inner.aboutToHide();
  EXPECT_EQ(area.cursor().shape(), Qt::SizeAllCursor);
  emit outer.aboutToHide();
  EXPECT_EQ(area.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(CWyMenu::savedCursorCount(), 0);
  // A hide without a matching show finds the stack empty and must leave the count at 0.
  emit outer.aboutToHide();
  EXPECT_EQ(CWyMenu::savedCursorCount(), 0);
  EXPECT_EQ(outer.palette().color(QPalette::Disabled, QPalette::Text), QColor(155, 155, 155));
}

// The host has no document here, so showing saves nothing and the hide that follows has nothing to
// give back.
TEST(WyMenu, WithoutADrawingAreaNothingIsKept)
{
  CWyFakeHost host;
  CWyMenu menu;
  emit menu.aboutToShow();
  EXPECT_EQ(CWyMenu::savedCursorCount(), 0);
  emit menu.aboutToHide();
}

// A missing State_Enabled outweighs the selection: Selected with Open but without Enabled gives
// Disabled. Open alone decides between On and Off, whatever the mode.
TEST(WyItemDelegate, IconModesAndStatesOfAnItem)
{
  const struct
  {
    QStyle::State state;
    QIcon::Mode mode;
    QIcon::State iconState;
  } cases[] = {
    {QStyle::State_None, QIcon::Disabled, QIcon::Off},
    {QStyle::State_Enabled, QIcon::Normal, QIcon::Off},
    {QStyle::State_Enabled | QStyle::State_Selected, QIcon::Selected, QIcon::Off},
    {QStyle::State_Selected | QStyle::State_Open, QIcon::Disabled, QIcon::On},
    {QStyle::State_Enabled | QStyle::State_Open, QIcon::Normal, QIcon::On},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(wyIconMode(c.state), c.mode) << int(c.state);
    EXPECT_EQ(wyIconState(c.state), c.iconState) << int(c.state);
  }
}

// Paints one cell of 40 x 30 with a 16 x 16 icon of one colour.
QImage paintCell(QStyle::State state, Qt::Alignment alignment)
{
  QStandardItemModel model(1, 1);
  QPixmap square(16, 16);
  square.fill(QColor(200, 40, 40));
  model.setData(model.index(0, 0), QIcon(square), Qt::DecorationRole);
  model.setData(model.index(0, 0), "text that is not drawn", Qt::DisplayRole);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 40, 30);
  option.state = state;
  option.decorationSize = QSize(16, 16);
  option.decorationAlignment = alignment;
  option.palette.setBrush(QPalette::Base, Qt::transparent);
  QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  CWyItemDelegate().paintCenteredIconWithoutText(&painter, option, model.index(0, 0));
  return image;
}

// The inked box of the picture's colour.
QRect inkOf(const QImage& image, const QColor& colour)
{
  // Starts out null, and uniting a null rectangle with a pixel gives that pixel's box, so a
  // picture without the colour answers an empty rectangle. The colours must match exactly; greyed
  // or blended pixels do not count.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (QColor::fromRgba(image.pixel(x, y)) == colour)
        box |= QRect(x, y, 1, 1);
  return box;
}

TEST(WyItemDelegate, TheIconAloneCentredInTheCell)
{
  // Must be the colour that paintCell fills its icon with, or nothing would be found.
  const QColor red(200, 40, 40);
  // Centred: (40 - 16) / 2 = 12 across, (30 - 16) / 2 = 7 down.
  EXPECT_EQ(inkOf(paintCell(QStyle::State_Enabled, Qt::AlignCenter), red), QRect(12, 7, 16, 16));
  EXPECT_EQ(inkOf(paintCell(QStyle::State_Enabled, Qt::AlignLeft | Qt::AlignTop), red), QRect(0, 0, 16, 16));
  // The far corner leaves 40 - 16 = 24 across and 30 - 16 = 14 down.
  EXPECT_EQ(inkOf(paintCell(QStyle::State_Enabled, Qt::AlignRight | Qt::AlignBottom), red), QRect(24, 14, 16, 16));
  // A disabled item shows the disabled picture, not the plain one.
  EXPECT_TRUE(inkOf(paintCell(QStyle::State_None, Qt::AlignCenter), red).isEmpty());
}
} // namespace

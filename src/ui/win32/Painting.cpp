// What the realisation draws itself with GDI: a panel's background and drawing, and the
// figures (shapes, lines) of a form or panel, which have no windows of their own.
#include "ui/win32/FormWindow.h"

#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"

#include <algorithm>
#include <cmath>

namespace zeltapj::ui::win32 {

namespace {

// Keeps a one-pixel solid pen selected in a device context for the length of a scope. The
// destructor puts the earlier pen back before deleting its own, because GDI does not delete a pen
// that is still selected.
class Pen {
 public:
  Pen(HDC dc, COLORREF colour) : dc_(dc), pen_(CreatePen(PS_SOLID, 1, colour)), old_(SelectObject(dc, pen_)) {}
  ~Pen() {
    SelectObject(dc_, old_);
    DeleteObject(pen_);
  }
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;

 private:
  HDC dc_;
  // Declared before old_, since members are initialised in this order and old_ is set by selecting
  // pen_.
  HPEN pen_;
  HGDIOBJ old_;
};

}  // namespace

// Draws the shown shapes and lines that sit directly in `container`, matched by pointer; figures
// inside a nested container are left to that container's own call.
void FormWindow::paintFigures(HDC dc, const Control* container) {
  const Screen& screen = desktop().screen();
  const auto tx = static_cast<float>(screen.twipsPerPixelX());
  const auto ty = static_cast<float>(screen.twipsPerPixelY());
  std::vector<Control*> figures;
  for (Control* c : form_.controls()) {
    if (c->container() == container && c->isShown() &&
        (dynamic_cast<Shape*>(c) != nullptr || dynamic_cast<Line*>(c) != nullptr)) {
      figures.push_back(c);
    }
  }
  // Lowest stacking order first, so that a figure higher in the stack paints over those beneath
  // it.
  std::sort(figures.begin(), figures.end(),
            [](const Control* a, const Control* b) { return a->stackingOrder() < b->stackingOrder(); });
  for (Control* c : figures) {
    if (auto* line = dynamic_cast<Line*>(c)) {
      Pen pen(dc, colourOf(line->borderColor()));
      MoveToEx(dc, std::lround(line->x1() / tx), std::lround(line->y1() / ty), nullptr);
      // LineTo leaves out the end point: at 15 twips per pixel, x from 150 to 300 gives 10 to 20,
      // and the last pixel set is 19.
      LineTo(dc, std::lround(line->x2() / tx), std::lround(line->y2() / ty));
      continue;
    }
    auto& shape = dynamic_cast<Shape&>(*c);
    const RECT r = pixelsOf(shape);
    Pen pen(dc, colourOf(shape.borderColor()));
    // The null brush leaves an unfilled shape's inside as it was, so what lies beneath shows
    // through.
    HGDIOBJ brush = shape.filled() ? static_cast<HGDIOBJ>(brushOf(colourOf(shape.fillColor()))) : GetStockObject(NULL_BRUSH);
    HGDIOBJ old = SelectObject(dc, brush);
    if (shape.kind() == ShapeKind::Oval || shape.kind() == ShapeKind::Circle) {
      Ellipse(dc, r.left, r.top, r.right, r.bottom);
    } else {
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    SelectObject(dc, old);
  }
}

// Paints in layers: background, then the picture box's own drawn lines, then its figures on top. A
// panel that stands for no picture box gets only the button face colour.
void FormWindow::paintPanel(HWND panel, HDC dc) {
  auto* picture = dynamic_cast<PictureBox*>(controlOf(panel));
  RECT all{};
  GetClientRect(panel, &all);
  if (picture == nullptr) {
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  FillRect(dc, &all, brushOf(colourOf(picture->backColor())));
  const Screen& screen = desktop().screen();
  for (const DrawnLine& l : picture->drawing()) {
    // Pixel coordinates are divided by 1; every other scale mode is taken as twips.
    const float sx = l.units == ScaleMode::Pixels ? 1.0f : static_cast<float>(screen.twipsPerPixelX());
    const float sy = l.units == ScaleMode::Pixels ? 1.0f : static_cast<float>(screen.twipsPerPixelY());
    Pen pen(dc, colourOf(l.colour));
    MoveToEx(dc, std::lround(l.x1 / sx), std::lround(l.y1 / sy), nullptr);
    LineTo(dc, std::lround(l.x2 / sx), std::lround(l.y2 / sy));
  }
  paintFigures(dc, picture);
}

bool FormWindow::eraseFrame(HWND frame, HDC dc) {
  auto* f = dynamic_cast<Frame*>(controlOf(frame));
  if (f == nullptr) return false;
  RECT all{};
  GetClientRect(frame, &all);
  FillRect(dc, &all, brushOf(colourOf(f->backColor())));
  return true;
}

LRESULT FormWindow::panelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (isKeyMessage(message) && key(panel, message, wParam, lParam)) return 0;
  switch (message) {
    // Claims the background as erased without painting it; paintPanel fills the whole client area
    // anyway, and erasing first would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(panel, &ps);
      paintPanel(panel, dc);
      EndPaint(panel, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (mouseDown(panel, message, wParam, lParam)) return 0;
      break;
    case WM_SETFOCUS: focusArrived(panel); return 0;
    default:
      if (childNotification(message, wParam, lParam, result)) return result;
      break;
  }
  return DefWindowProcW(panel, message, wParam, lParam);
}

}  // namespace zeltapj::ui::win32

/*
 * Extends the system's SIZE, POINT and RECT with constructors, comparison and arithmetic. The
 * classes add no data members or virtual functions, so each keeps the layout of its base and can
 * be handed to Win32 calls. The operators keep positions and distances apart: a point moved by a
 * size is a point, while the difference of two points is a size. A rectangle is stored as four
 * edges, with right and bottom just outside it, which is why its width is plain right minus left.
 */
#pragma once
// Points, sizes and rectangles in the system's own layouts, with the arithmetic that drawing code wants.

#include "platform/Win32.h"

class CSize : public SIZE {
public:
    constexpr CSize() noexcept : SIZE() {}
    constexpr CSize(int x, int y) noexcept : SIZE() {
        cx = x;
        cy = y;
    }
    constexpr CSize(SIZE size) noexcept : SIZE(size) {}

    constexpr bool operator==(const SIZE& other) const noexcept { return cx == other.cx && cy == other.cy; }
    // The braces pick the two-int constructor. LONG and int are both 32 bits wide on Windows, so
    // this is not a narrowing conversion.
    constexpr CSize operator+(SIZE other) const noexcept { return {cx + other.cx, cy + other.cy}; }
    constexpr CSize operator-(SIZE other) const noexcept { return {cx - other.cx, cy - other.cy}; }
    constexpr CSize operator-() const noexcept { return {-cx, -cy}; }
    CSize& operator+=(SIZE other) noexcept { return *this = *this + other; }
    CSize& operator-=(SIZE other) noexcept { return *this = *this - other; }
};

// A position. The constructor for packed coordinates casts each 16-bit half to short, so that
// 0xFFFF becomes -1 and not 65535; positions left of or above the origin depend on it.
class CPoint : public POINT {
public:
    constexpr CPoint() noexcept : POINT() {}
    constexpr CPoint(int newX, int newY) noexcept : POINT() {
        x = newX;
        y = newY;
    }
    constexpr CPoint(POINT point) noexcept : POINT(point) {}
    /// From the packed coordinates of a mouse message.
    explicit constexpr CPoint(LPARAM packed) noexcept
        : CPoint(static_cast<short>(packed & 0xFFFF), static_cast<short>((packed >> 16) & 0xFFFF)) {}

    void Offset(int dx, int dy) noexcept { x += dx, y += dy; }
    void SetPoint(int newX, int newY) noexcept { x = newX, y = newY; }
    constexpr bool operator==(const POINT& other) const noexcept { return x == other.x && y == other.y; }
    constexpr CPoint operator+(SIZE size) const noexcept { return {x + size.cx, y + size.cy}; }
    constexpr CPoint operator-(SIZE size) const noexcept { return {x - size.cx, y - size.cy}; }
    constexpr CSize operator-(POINT other) const noexcept { return {x - other.x, y - other.y}; }
    constexpr CPoint operator-() const noexcept { return {-x, -y}; }
    CPoint& operator+=(SIZE size) noexcept { return *this = *this + size; }
    CPoint& operator-=(SIZE size) noexcept { return *this = *this - size; }
};

class CRect : public RECT {
public:
    // The members are set in the bodies: static analysis loses values that initialise a base from a brace list.
    constexpr CRect() noexcept : RECT() {}
    constexpr CRect(int l, int t, int r, int b) noexcept : RECT() {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr CRect(const RECT& rect) noexcept : RECT(rect) {}
    constexpr CRect(POINT topLeft, SIZE size) noexcept
        : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}
    constexpr CRect(POINT topLeft, POINT bottomRight) noexcept
        : CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}

    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    constexpr CSize Size() const noexcept { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const noexcept { return {left, top}; }
    constexpr CPoint BottomRight() const noexcept { return {right, bottom}; }
    // Integer division drops the fraction towards zero: edges 10 and 15 give 12, edges -3 and 0
    // give -1.
    constexpr CPoint CenterPoint() const noexcept { return {(left + right) / 2, (top + bottom) / 2}; }
    // Also true for a rectangle whose edges are swapped. (5, 5, 5, 9) is empty but not null,
    // because IsRectNull wants all four edges to be zero.
    constexpr bool IsRectEmpty() const noexcept { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const noexcept { return !left && !top && !right && !bottom; }
    // The left and top edges belong to the rectangle, right and bottom do not: (0, 0, 10, 10)
    // holds (9, 9) but not (10, 10). Rectangles that share an edge therefore never both claim a
    // point.
    constexpr bool PtInRect(POINT p) const noexcept { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    // The pointer leads to this object itself, so a system call that fills a RECT writes straight
    // into it.
    operator RECT*() noexcept { return this; }
    operator const RECT*() const noexcept { return this; }

    void SetRect(int l, int t, int r, int b) noexcept { *this = CRect(l, t, r, b); }
    void SetRectEmpty() noexcept { *this = CRect(); }
    void OffsetRect(int dx, int dy) noexcept { left += dx, right += dx, top += dy, bottom += dy; }
    void OffsetRect(POINT p) noexcept { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) noexcept { OffsetRect(s.cx, s.cy); }
    // Moves by the distance from the present corner, which keeps the size: (10, 20, 30, 50) moved
    // to (5, 0) becomes (5, 0, 25, 30).
    void MoveToXY(int x, int y) noexcept { OffsetRect(x - left, y - top); }
    void MoveToX(int x) noexcept { OffsetRect(x - left, 0); }
    void MoveToY(int y) noexcept { OffsetRect(0, y - top); }
    // Each edge moves outwards, so the width grows by twice dx and the height by twice dy.
    void InflateRect(int dx, int dy) noexcept { left -= dx, right += dx, top -= dy, bottom += dy; }
    void InflateRect(int l, int t, int r, int b) noexcept { left -= l, top -= t, right += r, bottom += b; }
    // Nothing stops the edges from crossing: a width of 4 deflated by 3 on both sides becomes -2,
    // and IsRectEmpty is then true.
    void DeflateRect(int dx, int dy) noexcept { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) noexcept { InflateRect(-l, -t, -r, -b); }
    // Puts swapped edges in order, (30, 50, 10, 20) becoming (10, 20, 30, 50). Until then the
    // sizes are negative and PtInRect finds no point inside.
    void NormalizeRect() noexcept {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    // The leading :: reaches the system function, which this member's name would otherwise hide.
    // Without an overlap the system sets this rectangle to all zeros and the answer is false.
    bool IntersectRect(const RECT& a, const RECT& b) noexcept { return ::IntersectRect(this, &a, &b) != 0; }
    // The system leaves an empty rectangle out of the union, so joining one to another rectangle
    // does not stretch the result to the empty one's position.
    bool UnionRect(const RECT& a, const RECT& b) noexcept { return ::UnionRect(this, &a, &b) != 0; }

    constexpr bool operator==(const RECT& o) const noexcept {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    CRect operator+(POINT p) const noexcept {
        CRect moved(*this);
        moved.OffsetRect(p);
        return moved;
    }
    CRect operator-(POINT p) const noexcept {
        CRect moved(*this);
        moved.OffsetRect(-p.x, -p.y);
        return moved;
    }
    CRect& operator+=(POINT p) noexcept { return *this = *this + p; }
    CRect& operator-=(POINT p) noexcept { return *this = *this - p; }
    CRect operator&(const RECT& other) const noexcept {
        CRect common;
        common.IntersectRect(*this, other);
        return common;
    }
    CRect operator|(const RECT& other) const noexcept {
        CRect both;
        both.UnionRect(*this, other);
        return both;
    }
};

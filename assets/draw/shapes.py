"""Outlines as SVG path data. All run clockwise, so that added together they fill as one shape."""
import math


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def oval(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def circle(x, y, r):
    return oval(x, y, r, r)


def box(x, y, w, h, r=0):
    corner = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{w - 2 * r}{corner} {r} {r}v{h - 2 * r}{corner} {-r} {r}"
            f"h{2 * r - w}{corner} {-r} {-r}v{2 * r - h}{corner} {r} {-r}Z")


def centred_box(w, h, r=0):
    return box(-w / 2, -h / 2, w, h, r)


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star(x, y, outer, inner, points=5):
    corners = [polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)]
    return polygon((x + dx, y + dy) for dx, dy in corners)


def twinkle(x, y, r):
    """A four-pointed star with hollow sides."""
    k = r * 0.14
    return (f"M{x} {y - r}Q{x + k} {y - k} {x + r} {y}Q{x + k} {y + k} {x} {y + r}"
            f"Q{x - k} {y + k} {x - r} {y}Q{x - k} {y - k} {x} {y - r}Z")


def arc(x, y, r, start, end):
    """An open stretch of a circle, between angles clockwise from straight up."""
    (x0, y0), (x1, y1) = polar(r, start), polar(r, end)
    return f"M{x + x0:.2f} {y + y0:.2f}A{r} {r} 0 {int(end - start > 180)} 1 {x + x1:.2f} {y + y1:.2f}"

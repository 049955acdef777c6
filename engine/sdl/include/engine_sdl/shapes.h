#pragma once
#include <vector>

#include <SDL.h>

#include "engine/display.h"
#include "engine/geometry.h"

namespace eng::sdl {

class DrawList;

// Everything below draws in target pixels: the textured shapes at once, the filled ones into
// a frame's draw list.

SDL_Color toSdlColor(const Color& c, double alpha);
inline SDL_FPoint toFPoint(const Point& p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// corners and uv in order top-left, top-right, bottom-right, bottom-left.
void drawTexturedQuad(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                      SDL_Color color);
// A convex textured polygon of n points (a clipped quad) as a fan from its first point.
void drawTexturedPolygon(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint* corners, const SDL_FPoint* uv, int n,
                         SDL_Color color);
// A convex polygon as a fan from its first point.
void fillConvex(DrawList& out, const std::vector<SDL_FPoint>& pts, SDL_Color color);
// The band between two closed outlines of the same point count (a stroked rect or circle).
void fillBand(DrawList& out, const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
              SDL_Color color);
// An open polyline of the given pixel width with round joins.
void strokePolyline(DrawList& out, const std::vector<SDL_FPoint>& pts, float width, SDL_Color color);

// Points on an ellipse in local coordinates, mapped through m; enough of them to look round at
// the mapped size.
std::vector<SDL_FPoint> ellipsePoints(const Affine& m, Point centre, double rx, double ry);

}  // namespace eng::sdl

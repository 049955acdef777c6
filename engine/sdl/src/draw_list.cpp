#include "engine_sdl/draw_list.h"

#include <cstring>

#include "engine_sdl/shapes.h"

namespace eng::sdl {

// Vertices compare by their bytes: same bits, same pixels.
static_assert(sizeof(SDL_Vertex) == 20, "SDL_Vertex has no padding");

void DrawList::add(Kind kind, SDL_Texture* tex, const SDL_FPoint* corners, const SDL_FPoint* uv, int n,
                   SDL_Color color) {
  Command c{kind, tex, static_cast<int>(vertices_.size()), n, 0, 0};
  for (int i = 0; i < n; ++i) vertices_.push_back(SDL_Vertex{corners[i], color, uv[i]});
  commands_.push_back(c);
}

void DrawList::texturedQuad(SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color color) {
  add(Kind::Quad, tex, corners, uv, 4, color);
}

void DrawList::texturedPolygon(SDL_Texture* tex, const SDL_FPoint* corners, const SDL_FPoint* uv, int n,
                               SDL_Color color) {
  if (n < 3 || n > 8) return;
  add(Kind::Polygon, tex, corners, uv, n, color);
}

void DrawList::mesh(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) return;
  Command c{Kind::Mesh, nullptr, static_cast<int>(vertices_.size()), static_cast<int>(vertices.size()),
            static_cast<int>(indices_.size()), static_cast<int>(indices.size())};
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  commands_.push_back(c);
}

void DrawList::replay(SDL_Renderer* r, FittedTextures* fitted) const {
  SDL_FPoint corners[8], uv[8];
  for (const Command& c : commands_) {
    const SDL_Vertex* v = vertices_.data() + c.firstVertex;
    if (c.kind == Kind::Mesh) {
      SDL_RenderGeometry(r, nullptr, v, c.vertexCount, indices_.data() + c.firstIndex, c.indexCount);
      continue;
    }
    for (int i = 0; i < c.vertexCount; ++i) corners[i] = v[i].position, uv[i] = v[i].tex_coord;
    if (c.kind == Kind::Polygon) {
      drawTexturedPolygon(r, c.tex, corners, uv, c.vertexCount, v[0].color);
      continue;
    }
    if (fitted && fitted->draw(c.tex, corners, uv, v[0].color)) continue;
    drawTexturedQuad(r, c.tex, corners, uv, v[0].color);
  }
}

void DrawList::clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

bool DrawList::operator==(const DrawList& o) const {
  return commands_ == o.commands_ && indices_ == o.indices_ && vertices_.size() == o.vertices_.size() &&
         (vertices_.empty() ||
          std::memcmp(vertices_.data(), o.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0);
}

}  // namespace eng::sdl

#pragma once
#include <vector>

#include <SDL.h>

#include "engine_sdl/fitted_textures.h"

namespace eng::sdl {

// What a frame draws, in order, in target pixels: the painter records it, a target replays
// it. Two lists that compare equal draw the same pixels as long as no texture they name was
// freed in between (a new texture could take a freed one's address).
class DrawList {
 public:
  // corners and uv in order top-left, top-right, bottom-right, bottom-left.
  void texturedQuad(SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color color);
  // A convex textured polygon of 3 to 8 points, drawn as a fan from its first point.
  void texturedPolygon(SDL_Texture* tex, const SDL_FPoint* corners, const SDL_FPoint* uv, int n, SDL_Color color);
  // Untextured triangles.
  void mesh(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  // Draws everything onto the renderer's current target; fitted, when given and enabled,
  // serves upright quads with copies drawn 1:1.
  void replay(SDL_Renderer* r, FittedTextures* fitted) const;

  bool empty() const { return commands_.empty(); }
  std::size_t size() const { return commands_.size(); }
  void clear();
  bool operator==(const DrawList& other) const;

 private:
  enum class Kind { Quad, Polygon, Mesh };
  struct Command {
    Kind kind = Kind::Mesh;
    SDL_Texture* tex = nullptr;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    bool operator==(const Command& o) const = default;
  };
  void add(Kind kind, SDL_Texture* tex, const SDL_FPoint* corners, const SDL_FPoint* uv, int n, SDL_Color color);

  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng::sdl

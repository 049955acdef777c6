// Pictures cut to the visible output before they reach SDL: what is seen stays the same
// when a picture is zoomed, turned, faded or crosses the window's edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <SDL_image.h>

#include "engine_sdl/clip.h"
#include "sdl_test_support.h"

using namespace sdltest;
using eng::sdl::ClipBox;
using eng::sdl::ClippedQuad;
using eng::sdl::clipQuad;

namespace {

const SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The uv an affine quad shows at a pixel point: solves p = c0 + u (c1 - c0) + v (c3 - c0).
SDL_FPoint uvAt(const SDL_FPoint c[4], const SDL_FPoint uv[4], double x, double y) {
  const double ex = c[1].x - c[0].x, ey = c[1].y - c[0].y, fx = c[3].x - c[0].x, fy = c[3].y - c[0].y;
  const double det = ex * fy - ey * fx;
  const double s = ((x - c[0].x) * fy - (y - c[0].y) * fx) / det;
  const double t = (ex * (y - c[0].y) - ey * (x - c[0].x)) / det;
  return {static_cast<float>(uv[0].x + s * (uv[1].x - uv[0].x) + t * (uv[3].x - uv[0].x)),
          static_cast<float>(uv[0].y + s * (uv[1].y - uv[0].y) + t * (uv[3].y - uv[0].y))};
}

void turnedSquare(double cx, double cy, double side, double degrees, SDL_FPoint out[4]) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a), h = side / 2;
  const double px[4] = {-h, h, h, -h}, py[4] = {-h, -h, h, h};
  for (int i = 0; i < 4; ++i)
    out[i] = {static_cast<float>(cx + px[i] * c - py[i] * s), static_cast<float>(cy + px[i] * s + py[i] * c)};
}

TEST(ClipQuad, KeepsTheMappingOfWhatIsVisible) {
  const ClipBox box{0, 0, 960, 640};
  struct Case {
    const char* what;
    double cx, cy, side, degrees;
    int count;  // 0 hidden, 4 a quad, -1 a cut polygon
    bool cut;
  };
  const Case cases[] = {
      {"inside", 480, 320, 200, 0, 4, false},
      {"inside, turned", 480, 320, 200, 30, 4, false},
      {"outside", -300, 320, 200, 0, 0, false},
      {"outside, turned", 480, 1000, 200, 45, 0, false},
      {"zoomed over the whole window", 480, 320, 8000, 0, 4, true},
      {"across the left edge", 10, 320, 200, 0, 4, true},
      {"across a corner", 950, 630, 200, 0, 4, true},
      {"turned over the whole window", 0, 0, 3000, 30, 4, true},
      {"turned across a corner", 960, 640, 300, 30, -1, true},
      {"turned across two edges", 480, 0, 1200, 20, -1, true},
      {"turned just past a corner", 965, 645, 20, 45, -1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SDL_FPoint c[4];
    turnedSquare(k.cx, k.cy, k.side, k.degrees, c);
    const ClippedQuad q = clipQuad(c, kUv, 64, 64, box);
    if (k.count >= 0) {
      EXPECT_EQ(q.count, k.count);
    } else {
      EXPECT_GE(q.count, 3);
    }
    EXPECT_EQ(q.cut, k.cut);
    if (q.count == 0) continue;
    // Every point keeps the uv the whole quad gave it, and none lies much outside the box
    // (upright cuts round outwards to a whole texel: side / 64 pixels at most).
    const double slack = k.degrees == 0 ? k.side / 64 + 0.01 : 0.01;
    for (int i = 0; i < q.count; ++i) {
      EXPECT_GE(q.corners[i].x, box.x0 - slack);
      EXPECT_LE(q.corners[i].x, box.x1 + slack);
      EXPECT_GE(q.corners[i].y, box.y0 - slack);
      EXPECT_LE(q.corners[i].y, box.y1 + slack);
      SDL_FPoint want = uvAt(c, kUv, q.corners[i].x, q.corners[i].y);
      EXPECT_NEAR(q.uv[i].x, want.x, 1e-4);
      EXPECT_NEAR(q.uv[i].y, want.y, 1e-4);
    }
    if (k.degrees == 0 && q.cut) {  // upright cuts land on whole texels
      for (float u : {q.uv[0].x, q.uv[1].x, q.uv[0].y, q.uv[3].y}) EXPECT_NEAR(u * 64, std::round(u * 64), 1e-3);
    }
  }
}

// A 40 x 40 picture in four coloured quarters.
const SDL_Color kQuarter[4] = {{230, 30, 30, 255}, {30, 200, 40, 255}, {40, 60, 230, 255}, {250, 250, 250, 255}};

void writeQuarters(const fs::path& file) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  for (int q = 0; q < 4; ++q) {
    SDL_Rect r{(q % 2) * 20, (q / 2) * 20, 20, 20};
    const SDL_Color c = kQuarter[q];
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

struct Pose {
  const char* what;
  double x, y;            // content position of the centre
  double xScale, yScale;  // of a 40 x 40 point picture
  double rotation;        // degrees
  double alpha;
};

// Draws the picture in a pose over a black background, several frames (so the software
// renderer's fitted copies take over) and checks every sample point whose picture point lies
// clear of the quarters' borders: the quarter's colour, faded over black.
void expectPoseSeen(const Pose& pose) {
  SCOPED_TRACE(pose.what);
  FixtureAssets assets;
  writeQuarters(fs::path(assets.dir()) / "img2/Clip/quarters.png");
  Headless h(960, 640, assets.dir());
  ASSERT_TRUE(h.backend->ok()) << h.backend->error();
  h.engine.setBackground(eng::Color{0, 0, 0, 1});
  auto img = eng::Image::create("img2/Clip/quarters.png", 40, 40);
  img->moveTo(pose.x, pose.y);
  img->setScale(pose.xScale, pose.yScale);
  img->setRotation(pose.rotation);
  img->setAlpha(pose.alpha);
  h.engine.stage().insert(img);
  h.engine.frame(0);

  TempDir out;
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    h.backend->draw();
    const std::string file = out.str() + "f" + std::to_string(frame) + ".png";
    ASSERT_TRUE(h.backend->saveFrame(file));
    Picture p(file);
    ASSERT_TRUE(p.ok());
    const double a = pose.rotation * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    int checked = 0, wrong = 0;
    for (int py = 4; py < 640; py += 23) {
      for (int px = 4; px < 960; px += 23) {
        // Pixel centre to content (scale 2), then into the picture's own points.
        const double dx = (px + 0.5) / 2 - pose.x, dy = (py + 0.5) / 2 - pose.y;
        const double lx = (dx * ca + dy * sa) / pose.xScale, ly = (-dx * sa + dy * ca) / pose.yScale;
        const double margin = 1.5;  // points of the picture kept clear of edges and borders
        if (std::abs(lx) > 20 - margin || std::abs(ly) > 20 - margin) {
          if (std::abs(lx) > 22 || std::abs(ly) > 22) {
            SDL_Color bg = p.at(px, py);  // well outside: the background
            if (bg.r > 8 || bg.g > 8 || bg.b > 8) ++wrong;
          }
          continue;
        }
        if (std::abs(lx) < margin || std::abs(ly) < margin) continue;
        const SDL_Color want = kQuarter[(lx > 0 ? 1 : 0) + (ly > 0 ? 2 : 0)];
        const SDL_Color got = p.at(px, py);
        ++checked;
        auto off = [&](Uint8 w, Uint8 g) { return std::abs(w * pose.alpha - g) > 12; };
        if (off(want.r, got.r) || off(want.g, got.g) || off(want.b, got.b)) {
          if (++wrong < 5) {
            ADD_FAILURE() << "pixel " << px << "," << py << " shows " << int(got.r) << "," << int(got.g) << ","
                          << int(got.b) << " instead of quarter " << (lx > 0 ? 1 : 0) + (ly > 0 ? 2 : 0);
          }
        }
      }
    }
    EXPECT_GT(checked, 20);
    EXPECT_EQ(wrong, 0);
  }
}

TEST(ClippedDrawing, PicturesLookTheSameZoomedAndAcrossTheEdges) {
  const Pose poses[] = {
      {"inside the window", 240, 160, 2, 2, 0, 1},
      {"x-scale 5 across the left edge", 20, 160, 5, 1.5, 0, 1},
      {"zoomed far past every edge", 250, 150, 40, 30, 0, 1},
      {"faded across the bottom right corner", 470, 310, 3, 3, 0, 0.6},
      {"turned across the top left corner", 10, 10, 6, 6, 30, 1},
      {"turned, faded and zoomed past the edges", 240, 160, 20, 14, -20, 0.5},
      {"mirrored across the right edge", 470, 160, -4, 2, 0, 1},
  };
  for (const Pose& p : poses) expectPoseSeen(p);
}

}  // namespace

#pragma once
#include <string>
#include <string_view>

namespace eng {

// Font metrics at the nominal point size, supplied by the font backend. Layout uses
// them so line breaks do not depend on the window size. Tests use a fake.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Advance width of a UTF-8 string on one line, in content points.
  virtual double measure(const std::string& font, double size, std::string_view utf8) const = 0;
  // Height of one line, in content points.
  virtual double lineHeight(const std::string& font, double size) const = 0;
};

// Fixed-size glyphs: every code point is `advance` x size wide, a line is 1.2 x size high.
// The engine's default until a backend installs real metrics.
class FixedTextMetrics : public TextMetrics {
 public:
  explicit FixedTextMetrics(double advance = 0.5) : advance_(advance) {}
  double measure(const std::string& font, double size, std::string_view utf8) const override;
  double lineHeight(const std::string& font, double size) const override;

 private:
  double advance_;
};

// Plain pixel size of an image file (its 1x variant), for images shown at their own size.
class ImageInfo {
 public:
  virtual ~ImageInfo() = default;
  // Returns false when the file cannot be read.
  virtual bool pixelSize(const std::string& path, double& w, double& h) const = 0;
};

}  // namespace eng

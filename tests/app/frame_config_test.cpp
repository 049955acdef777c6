// The build-time variant table and the engine's variant choice must not drift apart.
#include <gtest/gtest.h>

#include "config.h"
#include "engine/viewport.h"

TEST(Config, EngineChoosesEachVariantFromItsScale) {
  for (const mirelune::config::ImageSuffix& entry : mirelune::config::kImageSuffixes) {
    EXPECT_EQ(eng::chooseVariant(entry.fromScale).suffix, entry.suffix) << entry.fromScale;
    EXPECT_NE(eng::chooseVariant(entry.fromScale - 0.01).suffix, entry.suffix) << entry.fromScale;
  }
  EXPECT_EQ(eng::chooseVariant(1.49).suffix, "");
}

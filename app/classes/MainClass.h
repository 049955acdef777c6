#pragma once

namespace mirelune {

// Hands over from start-up to the first screen.
class MainClass {
 public:
  // Opens the topic screen with a 400 ms fade and no record.
  static void create();
};

}  // namespace mirelune

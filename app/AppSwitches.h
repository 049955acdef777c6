#pragma once

namespace mirelune {

// The app-wide flags. The sound and music switches keep their setting only until the app
// is closed; start-up sets every flag afresh.
struct AppSwitches {
  bool isMusicOn = true;
  bool isSoundOn = true;
  bool isAndroid = false;
  bool isIOS = false;
  bool isIPad = false;
  bool showPageNum = false;
};

AppSwitches& switches();

// The same flags under the names the screens use.
inline bool& G_isMusicOn = switches().isMusicOn;
inline bool& G_isSoundOn = switches().isSoundOn;
inline bool& G_isAndroid = switches().isAndroid;
inline bool& G_isIOS = switches().isIOS;
inline bool& G_isIPad = switches().isIPad;
inline bool& G_showPageNum = switches().showPageNum;

}  // namespace mirelune

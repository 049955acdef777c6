#include "classes/constants/sceneArrays.h"

#include <algorithm>
#include <cmath>

namespace mirelune {

std::string TopicTable::operator[](int topic) const {
  return entries[static_cast<std::size_t>(std::clamp(topic, 1, 4) - 1)];
}

const TopicTable Scene03TitleImage{{
    "img2/GUI/scene03GlycolysisTitle.png",
    "img2/GUI/scene03KrebsCycleTitle.png",
    "img2/GUI/scene03PyruvateOxydationTitle.png",
    "img2/GUI/scene03ETCTitle.png",
}};

const TopicTable Backgrounds{{
    "img2/GUI/sceneBackground.png",
    "img2/GUI/sceneBackground.png",
    "img2/GUI/sceneBackground.png",
    "img2/ETC/ETCBackground.png",
}};

const TopicTable G_ANALYTICS_TOPIC{{"Glycolysis", "Krebs", "Pyruvate", "ETC"}};

int topicNumber(double value) {
  if (!std::isfinite(value)) return 1;
  return std::clamp(static_cast<int>(std::lround(value)), 1, 4);
}

}  // namespace mirelune

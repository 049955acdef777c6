#include "classes/topics/Topics.h"

#include <algorithm>

#include "classes/etc/interact/ETCInteract.h"
#include "classes/etc/learning/ETCLearn.h"
#include "classes/etc/test/ETCQuestionBank.h"
#include "classes/glycolysis/interact/GlycolysisInteract.h"
#include "classes/glycolysis/learning/GlycolysisLearn.h"
#include "classes/glycolysis/test/GlycolysisQuestionBank.h"
#include "classes/krebs/interact/KrebsInteract.h"
#include "classes/krebs/learning/KrebsLearn.h"
#include "classes/krebs/test/KrebsQuestionBank.h"
#include "classes/pyruvate/interact/PyruvateInteract.h"
#include "classes/pyruvate/learning/PyruvateLearn.h"
#include "classes/pyruvate/test/PyruvateQuestionBank.h"
#include "classes/steps/StepTableCheck.h"

namespace mirelune {

namespace {

// A topic's table maker, checked each time it builds its table.
template <class Def>
void check(const std::string& topic, std::function<Def()>& make) {
  if (!make) return;
  make = [topic, unchecked = std::move(make)] {
    Def def = unchecked();
    checkStepTimes(topic, def);
    return def;
  };
}

std::vector<TopicRow> checked(std::vector<TopicRow> rows) {
  for (TopicRow& row : rows) {
    check(row.name, row.lesson);
    check(row.name, row.exercise);
  }
  return rows;
}

}  // namespace

const std::vector<TopicRow>& topicTable() {
  static const std::vector<TopicRow> rows = checked({
      {
          .number = 1,
          .name = "Glycolysis",
          .analyticsCategory = "Glycolysis",
          .titleImage = "img2/GUI/scene03GlycolysisTitle.png",
          .background = "img2/GUI/sceneBackground.png",
          .testScreen = "scene05TestGlycolysisScreen",
          .testTitle = "Mirelune: Glycolysis Test",
          .panel = {},
          .lesson = glycolysis::glycolysisLearnDef,
          .exercise = glycolysis::exercise::glycolysisInteractDef,
          .questions = glycolysis_test::glycolysisBank,
      },
      {
          .number = 2,
          .name = "Krebs cycle",
          .analyticsCategory = "Krebs",
          .titleImage = "img2/GUI/scene03KrebsCycleTitle.png",
          .background = "img2/GUI/sceneBackground.png",
          .testScreen = "scene05TestKrebsScreen",
          .testTitle = "Mirelune: Krebs Cycle Test",
          .panel = {},
          .lesson = krebs::krebsLearnDef,
          .exercise = krebs::exercise::krebsInteractDef,
          .questions = krebs_test::krebsBank,
      },
      {
          .number = 3,
          .name = "Pyruvate oxidation",
          .analyticsCategory = "Pyruvate",
          .titleImage = "img2/GUI/scene03PyruvateOxydationTitle.png",
          .background = "img2/GUI/sceneBackground.png",
          .testScreen = "scene05TestPyruvateScreen",
          .testTitle = "Mirelune: Pyruvate Oxidation Test",
          .panel = {},
          .lesson = pyruvate::pyruvateLearnDef,
          .exercise = pyruvate::exercise::pyruvateInteractDef,
          .questions = pyruvate_test::pyruvateBank,
      },
      {
          .number = 4,
          .name = "ETC",
          .analyticsCategory = "ETC",
          .titleImage = "img2/GUI/scene03ETCTitle.png",
          .background = "img2/ETC/ETCBackground.png",
          .testScreen = "scene05TestETCScreen",
          .testTitle = "Mirelune: ETC Test",
          // The ETC panel is flatter and sits a little lower and to the left.
          .panel = {.yScale = 0.85, .dxOfWidth = -0.01, .dyOfHeight = 0.03},
          .lesson = etc::etcLearnDef,
          .exercise = etc::exercise::etcInteractDef,
          .questions = etc_test::etcBank,
      },
  });
  return rows;
}

const TopicRow& topicRow(int topic) {
  const auto& rows = topicTable();
  return rows[static_cast<std::size_t>(std::clamp(topic, 1, static_cast<int>(rows.size())) - 1)];
}

}  // namespace mirelune

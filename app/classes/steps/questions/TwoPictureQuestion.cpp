#include "classes/steps/questions/TwoPictureQuestion.h"

#include "classes/interface/Art.h"
#include "classes/steps/questions/QuestionArt.h"
#include "classes/steps/questions/ScreenAt.h"
#include "engine/engine.h"

namespace mirelune::questions {

namespace {

struct Choice {
  const char* file;
  double w, h;
  double dx;
  const char* caption;
};
constexpr Choice kChoices[2] = {
    {"img2/ETC/1Enzyme.png", 81, 122.25, -100, "NADH dehydrogenase"},
    {"img2/ETC/CoensymeQ.png", 63.9, 63.6, 100, "Ubiquinone (CoQ)"},
};

}  // namespace

std::vector<std::string> TwoPictureQuestion::assets() { return {kChoices[0].file, kChoices[1].file, kTickFile}; }

std::vector<std::string> TwoPictureQuestion::captions() { return {kChoices[0].caption, kChoices[1].caption}; }

std::shared_ptr<TwoPictureQuestion> TwoPictureQuestion::create(TwoPictureSpec desc) {
  auto q = std::shared_ptr<TwoPictureQuestion>(new TwoPictureQuestion(std::move(desc)));
  q->build();
  return q;
}

void TwoPictureQuestion::build() {
  name = spec_.name;
  for (int i = 0; i < 2; ++i) {
    const Choice& c = kChoices[i];
    const eng::Point at = fromCentre(c.dx, 0).resolve();
    pictures_[i] = newImage(c.file, c.w, c.h, std::to_string(i + 1));
    pictures_[i]->moveTo(at.x, at.y);
    insert(pictures_[i]);
    eng::TextOptions o;
    o.text = c.caption;
    o.font = kRobotoBold;
    o.size = 14;
    captions_[i] = eng::Text::create(o);
    captions_[i]->name = "caption" + std::to_string(i + 1);
    captions_[i]->moveTo(at.x, at.y + 70);
    insert(captions_[i]);
  }

  insert(newTopQuestionText(spec_.question, kSystemBold, 360));

  startLockNext();
  armTargets({pictures_[0], pictures_[1]}, [this](const eng::TouchEvent& e) { touch(e); });
}

void TwoPictureQuestion::touch(const eng::TouchEvent& e) {
  if (e.phase != eng::Phase::Ended || isSolved()) return;
  const int index = targetIndex(e.target);
  if (index < 0) return;
  eng::Image& picture = *pictures_[index];
  if (picture.name == spec_.rightPicture) {
    auto tick = newImage(kTickFile, 31.5, 30.5, "tickMark");
    tick->moveTo(picture.x(), picture.y() - 50);
    insert(tick);
    disarmTargets();
    countAttempt();
    solve(twoChoiceScore(attempts()));
  } else if (picture.name != "done") {
    eng::Tweens& tweens = eng::Engine::current().tweens();
    tweens.to(pictures_[index], alphaTween(0, 1000, 0.2));
    tweens.to(captions_[index], alphaTween(0, 1000, 0.2));
    picture.name = "done";
    countAttempt();
  }
}

}  // namespace mirelune::questions

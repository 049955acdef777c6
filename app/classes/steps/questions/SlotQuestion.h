#pragma once
#include <memory>
#include <vector>

#include "classes/steps/questions/QuestionModule.h"
#include "classes/steps/questions/SlotQuestionSpec.h"

namespace mirelune::questions {

// The frame shared by the kinds that answer through slots: the question text in
// `titleGroup`, one answer text per slot in `answerGroup` and one answer control per slot
// (a lettered button or an answer picture, both two-frame images) in `buttonGroup`. A
// control counts once, on the end of a touch over it; the kinds decide what a right tap
// does.
class SlotQuestion : public QuestionModule {
 public:
  const std::shared_ptr<eng::Group>& titleGroup() const { return titleGroup_; }
  const std::shared_ptr<eng::Group>& answerGroup() const { return answerGroup_; }
  const std::shared_ptr<eng::Group>& buttonGroup() const { return buttonGroup_; }
  const std::shared_ptr<eng::Text>& questionText() const { return questionText_; }

  int slotCount() const { return static_cast<int>(slots_.size()); }
  const std::shared_ptr<eng::Text>& answerText(int slot) const { return slots_.at(slot).text; }
  // The letter button or answer picture of the slot.
  const std::shared_ptr<eng::TwoFrameImage>& answerControl(int slot) const { return slots_.at(slot).control; }
  // The tick of a right picture; null for letter slots.
  const std::shared_ptr<eng::Image>& tickMark(int slot) const { return slots_.at(slot).tick; }
  // True while the control still counts a tap.
  bool isOff(int slot) const { return slots_.at(slot).isOff; }
  const SlotQuestionSpec& desc() const { return spec_; }

 protected:
  explicit SlotQuestion(SlotQuestionSpec desc) : spec_(std::move(desc)) {}
  void build();

  // A right control was tapped (its isOff already false and its frame 2 shown).
  virtual void onRightTap(int slot) = 0;

  // Right-answer look: the slot's text turns green.
  void markRight(int slot);
  void showTick(int slot);
  bool isRightSlot(int slot) const;

 private:
  struct Slot {
    std::shared_ptr<eng::Text> text;
    std::shared_ptr<eng::TwoFrameImage> control;
    std::shared_ptr<eng::Image> tick;
    bool isOff = true;
  };
  void onControlTouch(int slot, const eng::TouchEvent& e);
  void onWrongTap(int slot);
  void insertPictures(PictureLayer layer);

  SlotQuestionSpec spec_;
  std::shared_ptr<eng::Group> titleGroup_, answerGroup_, buttonGroup_;
  std::shared_ptr<eng::Text> questionText_;
  std::vector<Slot> slots_;
};

}  // namespace mirelune::questions

/*
 * Shows or hides one mark per tab button and one on the Investors button, rereading them all from
 * the model whenever it changes. Marks stay hidden, as Build leaves them, until the first change.
 */
#include "ui/PurchaseMarksUi.h"

#include <string>

#include "ui/model/PurchaseMarks.h"

namespace tycoon {

PurchaseMarksUi::Widgets PurchaseMarksUi::Build(WidgetTree& tree,
                                                const std::array<Button*, TabCount>& tabButtons,
                                                Button& investorsButton) {
  // The order must match both the buttons passed in and the indices OnTab takes.
  static constexpr std::array<const char*, TabCount> Names{"coins", "nft", "ico", "business"};
  // The investors member is a reference and must be bound here; the tab pointers start null until
  // the loop fills them.
  Widgets widgets{{}, tree.Create<Object>(investorsButton, "investors-mark")};
  widgets.investors.SetActive(false);
  for (std::size_t i = 0; i < TabCount; ++i) {
    widgets.tabs[i] = &tree.Create<Object>(*tabButtons[i], std::string(Names[i]) + "-mark");
    widgets.tabs[i]->SetActive(false);
  }
  return widgets;
}

PurchaseMarksUi::PurchaseMarksUi(const Widgets& widgets, PurchaseMarks& marks)
    : _w(widgets), _marks(marks) {
  // The marks live as long as the scene, as this view does.
  _subscriptions.Add(_marks.Changed, [this] { Show(); });
}

void PurchaseMarksUi::Show() {
  for (std::size_t i = 0; i < TabCount; ++i) _w.tabs[i]->SetActive(_marks.OnTab(i));
  _w.investors.SetActive(_marks.OnInvestors());
}

}  // namespace tycoon

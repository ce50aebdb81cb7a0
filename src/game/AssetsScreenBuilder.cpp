/*
 * Builds the Assets screen in two passes over MineTabs::All: first the tab buttons, then a panel
 * for each tab with its halves and lock covers. Buttons, images and panels are collected in that
 * same order, so one index finds all three parts of a tab. Mines and locks are matched to tabs by
 * their content entries, and the result tells the caller where each mine's panel belongs and which
 * lock each cover serves.
 */
#include "game/AssetsScreenBuilder.h"

#include <cctype>
#include <string>
#include <utility>

#include "game/MineTab.h"

namespace tycoon {
namespace {

std::string LowerName(MineTab tab) {
  std::string name(MineTabs::Name(tab));
  // The cast to unsigned char is needed because tolower is undefined for negative char values
  // other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// A cover beside what it keeps closed; both start in the locked state until the lock says.
LockUI::Widgets BuildCover(WidgetTree& tree, Widget& parent, Widget& covered,
                           const LockContent& lock) {
  Object& object = tree.CreatePanel(parent, "lock", std::to_string(lock.data._saveId));
  Object& cover = tree.Create<Object>(object, "cover");
  Text& cost = tree.Create<Text>(cover, "cost-text");
  Button& unlock = tree.Create<Button>(cover, "unlock-button");
  Image& image = tree.Create<Image>(unlock, "unlock-image");
  Text& afford = tree.Create<Text>(cover, "afford-text");
  covered.SetActive(false);
  LockUI::Widgets widgets{object, cover, covered, unlock, image, cost};
  // Set apart from the braces above, as this member is a pointer while the others are bound to
  // widgets.
  widgets.affordText = &afford;
  return widgets;
}

}  // namespace

AssetsScreenBuilder::Built AssetsScreenBuilder::Build(WidgetTree& tree, Widget& parent,
                                                      const GameContent& content,
                                                      const ScreenPictures::AssetsTabs& pictures) {
  Object& screen = tree.CreatePanel(parent, "assets-screen");
  std::vector<Button*> buttons;
  std::vector<Image*> images;
  for (MineTab tab : MineTabs::All) {
    const std::string name = LowerName(tab);
    Button& button = tree.Create<Button>(screen, name + "-button");
    Image& image = tree.Create<Image>(button, name + "-image");
    image.SetPicture(tab == MineTab::Coins ? pictures.selected : pictures.unselected);
    button.SetSelected(tab == MineTab::Coins);
    buttons.push_back(&button);
    images.push_back(&image);
  }

  // Filled tab by tab, so the order can differ from content.locks; the stored index leads back to
  // the lock.
  std::vector<LockCover> locks;
  // Sized up front because mines are visited by tab but stored by their content index; an entry
  // stays null until its tab is reached.
  std::vector<Widget*> mineParents(content.mines.size());
  std::vector<Widget*> panels;
  for (MineTab tab : MineTabs::All) {
    Object& panel = tree.CreatePanel(screen, LowerName(tab) + "-panel");
    panel.SetActive(tab == MineTab::Coins);
    Object& whole = tree.Create<Object>(panel, "content");
    Object& firstHalf = tree.Create<Object>(whole, "first-half");
    Object& secondHalf = tree.Create<Object>(whole, "second-half");
    for (std::size_t i = 0; i < content.locks.size(); ++i) {
      const LockContent& lock = content.locks[i];
      if (lock.tab != tab) continue;
      // A whole-tab cover must be a sibling of "content", since hiding "content" would hide the
      // cover too. A second-half cover sits inside "content", so it stays out of sight while the
      // whole tab is locked.
      const bool wholeTab = lock.part == LockContent::Part::WholeTab;
      locks.push_back(LockCover{
          i, BuildCover(tree, wholeTab ? static_cast<Widget&>(panel) : whole,
                        wholeTab ? static_cast<Widget&>(whole) : secondHalf, lock)});
    }
    // Rounds up, so an odd mine goes to the half that no second-half lock covers: 5 mines give 3,
    // with positions 0 to 2 in the first half and 3 and 4 in the second. A single mine gives 1 and
    // leaves the second half empty.
    const std::size_t openHalf = (content.MinesOnTab(tab) + 1) / 2;
    for (std::size_t m = 0; m < content.mines.size(); ++m) {
      if (content.mines[m].tab != tab) continue;
      mineParents[m] = content.PositionInTab(m) < openHalf ? &firstHalf : &secondHalf;
    }
    panels.push_back(&panel);
  }
  const auto tabAt = [&](std::size_t t) {
    return AssetsScreenUi::Tab{*buttons[t], *images[t], *panels[t]};
  };
  return Built{AssetsScreenUi::Widgets{screen, {tabAt(0), tabAt(1), tabAt(2), tabAt(3)}},
               std::move(locks), std::move(mineParents)};
}

}  // namespace tycoon

/*
 * Builds the tabbed Assets screen and moves it from tab to tab. Build lays out the widgets and the
 * constructor ties them to the screen's visibility: each showing subscribes to the tutorial level
 * and the four buttons, and hiding drops those subscriptions. A press ends in ShowPanel, which
 * compares the tab with _currentScreen and either asks for a dialog or moves panels, pictures and
 * selection together. Build's starting look has to agree with the initial _currentScreen, the
 * Coins tab.
 */
#include "ui/AssetsScreenUi.h"

#include <string>
#include <utility>

#include "analytics/GameAnalytics.h"
#include "services/AudioPlayer.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

// A row's position is the tab number that Build, ShowPanel and the layout use, while its index
// field is one higher: tab 1 carries NftScreenIndex, which is 2. Keep the rows in the order of
// Widgets::tabs.
const std::array<AssetsScreenUi::TabConstants, 4> AssetsScreenUi::Constants{{
    {CoinsScreenIndex, "coins", CoinsScreen, DialogController::CurrentScreenEnum::CoinsScreen},
    {NftScreenIndex, "nft", NftScreen, DialogController::CurrentScreenEnum::NftScreen},
    {IcoScreenIndex, "ico", IcoScreen, DialogController::CurrentScreenEnum::IcoScreen},
    {BusinessScreenIndex, "business", BusinessScreen,
     DialogController::CurrentScreenEnum::BusinessScreen},
}};

AssetsScreenUi::Built AssetsScreenUi::Build(WidgetTree& tree, Widget& parent, const Layout& layout,
                                            const Pictures& pictures) {
  Object& screen = tree.CreatePanel(parent, "assets-screen");
  std::vector<Button*> buttons;
  std::vector<Image*> images;
  for (std::size_t t = 0; t < Constants.size(); ++t) {
    const std::string name(Constants[t].idStem);
    Button& button = tree.Create<Button>(screen, name + "-button");
    Image& image = tree.Create<Image>(button, name + "-image");
    image.SetPicture(t == 0 ? pictures.selectedSprite : pictures.unselectedSprite);
    button.SetSelected(t == 0);
    buttons.push_back(&button);
    images.push_back(&image);
  }

  std::vector<LockCover> locks;
  // One slot for each mine, null until its tab's turn comes in the loop below.
  std::vector<Widget*> mineParents(layout.mines.size());
  std::vector<Widget*> panels;
  for (std::size_t t = 0; t < Constants.size(); ++t) {
    Object& panel = tree.CreatePanel(screen, std::string(Constants[t].idStem) + "-panel");
    panel.SetActive(t == 0);
    Object& whole = tree.Create<Object>(panel, "content");
    Object& firstHalf = tree.Create<Object>(whole, "first-half");
    Object& secondHalf = tree.Create<Object>(whole, "second-half");
    for (std::size_t i = 0; i < layout.locks.size(); ++i) {
      const Layout::Lock& lock = layout.locks[i];
      if (lock.tab != t) continue;
      // Covers come out grouped by tab, so i is kept to lead back to the layout's list: locks on
      // tabs 2 and 0 give lockIndex 1 first, then 0.
      locks.push_back(LockCover{
          i, LockUI::Build(tree, lock.wholeTab ? static_cast<Widget&>(panel) : whole,
                           lock.wholeTab ? static_cast<Widget&>(whole) : secondHalf, lock.saveId)});
    }
    for (std::size_t m = 0; m < layout.mines.size(); ++m) {
      if (layout.mines[m].tab != t) continue;
      mineParents[m] = layout.mines[m].firstHalf ? &firstHalf : &secondHalf;
    }
    panels.push_back(&panel);
  }
  // A Tab refers to the widgets themselves, not to the local vectors, so it stays valid after
  // Build returns.
  const auto tabAt = [&](std::size_t t) { return Tab{*buttons[t], *images[t], *panels[t]}; };
  return Built{Widgets{screen, {tabAt(0), tabAt(1), tabAt(2), tabAt(3)}}, std::move(locks),
               std::move(mineParents)};
}

AssetsScreenUi::AssetsScreenUi(Widgets widgets, Pictures pictures, Models models)
    : _widgets(widgets),
      _pictures(std::move(pictures)),
      _audioPlayer(models.audioPlayer),
      _tutorialStateMachine(models.tutorialStateMachine),
      _dialogController(models.dialogController),
      _analytics(models.analytics) {
  // Kept apart from _whileVisible, so that hiding the screen does not drop the subscription that
  // hears it shown again.
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void AssetsScreenUi::Start() { _analytics.LogScreen(std::string(CoinsScreen)); }

void AssetsScreenUi::OnVisibilityChanged(bool visible) {
  // Clearing first also keeps two visible events in a row from subscribing twice.
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_tutorialStateMachine.TutorialLevelChanged,
                    [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  // Called after the level handler is added, so that a level it announces reaches
  // OnTutorialLevelChanged.
  _tutorialStateMachine.RefreshEvents();
  _whileVisible.Add(_widgets.tabs[0].button.Pressed, [this] { ShowCoinsPanel(); });
  _whileVisible.Add(_widgets.tabs[1].button.Pressed, [this] { ShowNftPanel(); });
  _whileVisible.Add(_widgets.tabs[2].button.Pressed, [this] { ShowIcoPanel(); });
  _whileVisible.Add(_widgets.tabs[3].button.Pressed, [this] { ShowBusinessPanel(); });
}

void AssetsScreenUi::ShowPanel(std::size_t tab) {
  const TabConstants& constants = Constants[tab];
  if (_currentScreen == constants.index) {
    _dialogController.ShowCurrentScreenDialog(constants.dialogScreen);
    return;
  }
  // Set before the calls below, so that a handler they set off already finds the new tab current,
  // though the panels still show the old one.
  _currentScreen = constants.index;
  _analytics.LogScreen(std::string(constants.screenName));
  if (constants.index == NftScreenIndex && _tutorialStateMachine.TutorialLevel() == 10) {
    _tutorialStateMachine.InreaseTutorialLevel();
  }
  _widgets.tabs[tab].panel.SetActive(true);
  for (std::size_t other = 0; other < _widgets.tabs.size(); ++other) {
    if (other != tab) _widgets.tabs[other].panel.SetActive(false);
  }
  for (std::size_t each = 0; each < _widgets.tabs.size(); ++each) {
    _widgets.tabs[each].image.SetPicture(each == tab ? _pictures.selectedSprite
                                                     : _pictures.unselectedSprite);
    _widgets.tabs[each].button.SetSelected(each == tab);
  }
  _audioPlayer.PlaySwitchSound();
}

void AssetsScreenUi::OnTutorialLevelChanged(std::int32_t level) {
  // Level 0 and below counts as no tutorial: 0 shows the buttons, 1 and 6 hide them, 7 shows them
  // again.
  SetTopButtonsEnabled(level <= 0 || level > 6);
}

void AssetsScreenUi::SetTopButtonsEnabled(bool enabled) {
  // Tab holds references, so a const Tab still lets its button be changed.
  for (const Tab& tab : _widgets.tabs) tab.button.SetActive(enabled);
}

}  // namespace tycoon

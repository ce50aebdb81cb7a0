#include "game/GameScene.h"

#include <cstddef>

#include "game/GameContent.h"
#include "game/LockContent.h"
#include "game/MineTab.h"
#include "game/SceneMotion.h"
#include "services/ExitDetector.h"
#include "services/PrivacyPolicy.h"
#include "services/SoundSettings.h"
#include "services/SwitchToggle.h"
#include "ui/AdvertisingPanelUi.h"
#include "ui/AssetsScreenUi.h"
#include "ui/AssetsTutorialPanel.h"
#include "ui/BottomPanelUi.h"
#include "ui/BuyQuantityUi.h"
#include "ui/CurrentScreenDialog.h"
#include "ui/DurationText.h"
#include "ui/FutureIncomeUi.h"
#include "ui/InsiderDialogUi.h"
#include "ui/InvestorsScreenUi.h"
#include "ui/LockUI.h"
#include "ui/ManagerDialogUI.h"
#include "ui/MineUi.h"
#include "ui/NoResourcesUI.h"
#include "ui/NotationSettings.h"
#include "ui/PurchaseMarksUi.h"
#include "ui/StatisticsUi.h"
#include "ui/OfflineIncomeUi.h"
#include "ui/OfflineSummaryUi.h"
#include "ui/OptimizerDialogUI.h"
#include "ui/TopPanel.h"
#include "ui/TutorialDialog.h"

namespace tycoon {
namespace {

// Where the content puts the locks and the mines on the Assets screen: a lock covers a whole tab
// or its second half, a tab's first ceil(n/2) mines are its first half.
AssetsScreenUi::Layout AssetsLayout(const GameContent& content) {
  AssetsScreenUi::Layout layout;
  for (const LockContent& lock : content.locks) {
    layout.locks.push_back({lock.data._saveId, static_cast<std::size_t>(lock.tab),
                            lock.part == LockContent::Part::WholeTab});
  }
  for (std::size_t m = 0; m < content.mines.size(); ++m) {
    const MineTab tab = content.mines[m].tab;
    layout.mines.push_back({static_cast<std::size_t>(tab),
                            content.PositionInTab(m) < (content.MinesOnTab(tab) + 1) / 2});
  }
  return layout;
}

}  // namespace

GameScene::GameScene(GameModel& model, GameServices& services, WidgetTree& tree,
                     StringTables& strings, const ScreenPictures& pictures,
                     const MotionContent& motion, const ServiceSettings& settings)
    : _model(model), _tree(tree), _localizer(strings), _announcer(tree) {
  Object& root = tree.Root();
  Deposit& deposit = model.Wallet();
  TutorialStateMachine& tutorial = model.Tutorial();
  DialogController& dialogs = model.Dialogs();
  AudioPlayer& audio = services.Audio();
  Analytics::GameAnalytics& analytics = services.Analytics();

  // Screens, in the order they lie on the page: background, balances, the two screens, the
  // switch between them.
  const BottomPanelUi::Pictures bottomPictures{
      pictures.bottomPanel.selected, pictures.bottomPanel.unselected,
      pictures.bottomPanel.assetsBackground, pictures.bottomPanel.investorsBackground};
  Image& background = BottomPanelUi::BuildBackground(tree, root, bottomPictures);
  const TopPanel::Widgets topWidgets = TopPanel::Build(tree, root);
  const AssetsScreenUi::Pictures tabPictures{pictures.assetsTabs.selected,
                                             pictures.assetsTabs.unselected};
  const AssetsScreenUi::Built assets =
      AssetsScreenUi::Build(tree, root, AssetsLayout(model.Content()), tabPictures);
  _mineParents = assets.mineParents;
  const AssetsTutorialPanel::Widgets assetsHints =
      AssetsTutorialPanel::Build(tree, assets.screen.object);
  const InvestorsScreenUi::Widgets investorsWidgets = InvestorsScreenUi::Build(tree, root);
  const BottomPanelUi::Widgets bottomWidgets = BottomPanelUi::Build(
      tree, root, assets.screen.object, investorsWidgets.object, background, bottomPictures);

  Keep<TopPanel>(topWidgets, deposit,
                 TopPanel::Instruments{&model.Income(), &services.Notations()});
  Join(Keep<AssetsScreenUi>(assets.screen, tabPictures,
                            AssetsScreenUi::Models{audio, tutorial, dialogs, analytics}));
  const DurationText& durations = Keep<DurationText>(strings);
  const LockUI::Instruments lockInstruments{&model.Income(), &deposit, &durations,
                                            &services.Notations()};
  for (const AssetsScreenUi::LockCover& cover : assets.locks) {
    Keep<LockUI>(cover.widgets,
                 LockUI::Pictures{pictures.lockButton.available, pictures.lockButton.unavailable},
                 model.LockAt(cover.lockIndex), lockInstruments);
  }
  Keep<AssetsTutorialPanel>(assetsHints, tutorial, _localizer);
  Keep<InvestorsScreenUi>(investorsWidgets,
                          InvestorsScreenUi::Models{deposit, audio, tutorial, analytics});
  Keep<BottomPanelUi>(bottomWidgets, bottomPictures,
                      BottomPanelUi::Models{audio, tutorial, dialogs});
  // What can be bought now on each tab and on the Investors screen, marked on their buttons.
  std::array<Button*, PurchaseMarksUi::TabCount> tabButtons{};
  for (std::size_t i = 0; i < tabButtons.size(); ++i) tabButtons[i] = &assets.screen.tabs[i].button;
  Keep<PurchaseMarksUi>(PurchaseMarksUi::Build(tree, tabButtons, bottomWidgets.investorsButton),
                        model.Marks());

  // Mine panels, one per mine on its tab; the tutorial mine's panel carries the hint arrows of
  // tutorial levels 1 to 6.
  // How many levels a press buys: above the tabs' mine lists, once the tutorial is over.
  Keep<BuyQuantityUi>(BuyQuantityUi::Build(tree, assets.screen.object), model.LevelsPerPress(),
                      tutorial, &audio);
  const MineUi::Instruments mineInstruments{&model.LevelsPerPress(), &model.Income(), &deposit,
                                            &durations, &services.Notations()};
  const MineUi::Pictures minePictures{
      pictures.minePanel.defaultInsiderIcon, pictures.minePanel.defaultManagerIcon,
      pictures.minePanel.defaultOptimizerIcon, pictures.minePanel.openButtonDisabled,
      pictures.minePanel.openButtonEnabled};
  for (std::size_t i = 0; i < model.MineCount(); ++i) {
    Mine& mine = model.MineAt(i);
    const MineUi::Widgets panel =
        MineUi::Build(tree, *_mineParents[i], mine.SaveId(), mine.IsTutorialMine());
    for (Widget* arrow : panel.arrowSteps) {
      if (arrow) _hintArrows.push_back(arrow);
    }
    Keep<MineUi>(panel, minePictures, mine, _localizer, model.Loop(), mineInstruments);
  }

  // The ad panel belongs to the Assets screen (as on the page): it follows the videos only while
  // that screen shows.
  Keep<AdvertisingPanelUi>(AdvertisingPanelUi::Build(tree, assets.screen.object, _localizer),
                           services.Ads(), services.Accelerator(), audio, _localizer);

  // Dialogs, above the screens: one made later lies above one made before, and each with buttons
  // blocks presses on what lies beneath it (its Build says so).
  Keep<CurrentScreenDialog>(CurrentScreenDialog::Build(tree, root), dialogs, _localizer);
  Keep<FutureIncomeUi>(FutureIncomeUi::Build(tree, root, _localizer), deposit, services.Ads(),
                       audio);
  const OfflineIncomeUi::Widgets offline = OfflineIncomeUi::Build(tree, root, _localizer);
  Keep<OfflineSummaryUi>(OfflineSummaryUi::Build(tree, offline.offlineIncomeDialog),
                         model.AwaySummary(), durations, _localizer);
  Keep<OfflineIncomeUi>(offline, deposit, services.Ads(), audio, analytics);
  const StaffDialogPictures currencies{pictures.staffDialogs.money, pictures.staffDialogs.gold};
  const StaffDialogModels staffModels{dialogs,          services.Ads(), audio, tutorial,
                                      &model.Income(), &deposit,      &durations};
  const StaffDialogWidgets manager = ManagerDialogUI::Build(tree, root);
  const StaffDialogWidgets optimizer = OptimizerDialogUI::Build(tree, root);
  const StaffDialogWidgets insider = InsiderDialogUi::Build(tree, root);
  Keep<ManagerDialogUI>(manager, currencies, staffModels);
  Keep<OptimizerDialogUI>(optimizer, currencies, staffModels);
  Keep<InsiderDialogUi>(insider, currencies, staffModels);
  for (const StaffDialogWidgets* dialog : {&manager, &optimizer, &insider}) {
    _hintArrows.push_back(&dialog->tutorialArrow);
  }
  // The tutorial's hint text of steps 2 to 6 lies over everything but never catches a press.
  Keep<TutorialDialog>(TutorialDialog::Build(tree, root), tutorial, _localizer);

  // The shortage dialog lies above every other dialog: a purchase refused in any of them (a hire,
  // gold for the offline income) opens it while that dialog stays open.
  Keep<NoResourcesUI>(NoResourcesUI::Build(tree, root, pictures.shortageDialog.goldIcon), deposit,
                      NoResourcesUI::Instruments{&model.Income(), &durations});

  // The app's own dialogs, above the game's: the sound settings, the consent of the first start
  // (it starts with the models and shows itself then) and the exit confirmation.
  const SoundSettings::Built sound = SoundSettings::Build(tree, root, settings.Switches());
  const SwitchToggle::Colors switchColors{settings.Switches().backgroundActive,
                                          settings.Switches().handleActive};
  Keep<SwitchToggle>(sound.widgets.musicToggle, sound.musicHandle, switchColors);
  Keep<SwitchToggle>(sound.widgets.soundToggle, sound.soundHandle, switchColors);
  Keep<SoundSettings>(sound.widgets, audio);
  Keep<NotationSettings>(NotationSettings::Build(tree, sound.widgets.soundDialog),
                         services.Notations(), &audio);
  // The statistics open from the settings and lie above them.
  Keep<StatisticsUi>(StatisticsUi::Build(tree, root, sound.widgets.soundDialog),
                     StatisticsUi::Models{model.Statistics(), deposit, &audio}, durations, strings);
  Join(Keep<PrivacyPolicy>(PrivacyPolicy::Build(tree, root), model.Store(), audio, services.App(),
                           settings.PrivacyPolicyAddress(), settings.TermsAddress()));
  Keep<ExitDetector>(ExitDetector::Build(tree, root), audio, services.App(), model.Loop());

  // What moves for its looks: every hint arrow of the scene, and content's pictures on the
  // screens and dialogs made above.
  _hintArrows.push_back(&assetsHints._arrowStep8);
  _hintArrows.push_back(&assetsHints._arrowStep10);
  for (Widget* arrow : investorsWidgets.arrowsStep8) {
    if (arrow != nullptr) _hintArrows.push_back(arrow);
  }
  Keep<SceneMotion>(tree, model.Loop(), motion, _hintArrows);

  // Last of the creation phase: every view is told whether it is visible before any start.
  Join(_announcer);
}

GameScene::~GameScene() {
  while (!_views.empty()) _views.pop_back();
}

}  // namespace tycoon

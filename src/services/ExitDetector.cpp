/*
 * Shows an exit confirmation when the back key is released and quits the app on yes. The view's
 * visibility drives everything: while it is visible the two buttons are bound and the key is
 * tested in each update phase, and when it hides those subscriptions go.
 */
#include "services/ExitDetector.h"

#include "toolkit/WidgetTree.h"

namespace tycoon {

ExitDetector::Widgets ExitDetector::Build(WidgetTree& tree, Widget& parent) {
  Object& view = tree.CreatePanel(parent, "exit-detector");
  Object& dialog = tree.Create<Object>(view, "dialog");
  dialog.SetActive(false);
  dialog.SetBlocksPressesBeneath(true);
  return ExitDetector::Widgets{
      .view = view,
      .exitDialog = dialog,
      .noButton = tree.Create<Button>(dialog, "no-button"),
      .yesButton = tree.Create<Button>(dialog, "yes-button"),
  };
}

ExitDetector::ExitDetector(Widgets widgets, SoundEffects& audioPlayer, AppHost& app,
                           FrameLoop& frameLoop)
    : _w(widgets), _audioPlayer(audioPlayer), _app(app), _frameLoop(frameLoop) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // When visibility was announced before this object existed, the event for it has already passed,
  // so the handler is called by hand.
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void ExitDetector::OnVisibilityChanged(bool visible) {
  // Cleared first, so that a second announcement of visible does not bind the handlers twice.
  _subscriptions.Clear();
  if (!visible) return;
  _subscriptions.Add(_w.noButton.Pressed, [this] { OnNoButtonClick(); });
  _subscriptions.Add(_w.yesButton.Pressed, [this] { OnYesButtonClick(); });
  _subscriptions.Add(_frameLoop.UpdatePhase, [this](double) { Update(); });
}

void ExitDetector::Update() {
  if (_app.TakeBackKeyRelease()) _w.exitDialog.SetActive(true);
}

void ExitDetector::OnNoButtonClick() {
  _audioPlayer.PlayClickSound();
  _w.exitDialog.SetActive(false);
}

void ExitDetector::OnYesButtonClick() { _app.Quit(); }

}  // namespace tycoon

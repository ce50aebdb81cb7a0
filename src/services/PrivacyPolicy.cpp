/*
 * Asks for consent at the start and remembers the answer in the key-value store. Build makes the
 * dialog hidden, Start shows it only when no consent is saved, and accepting saves it and hides
 * the dialog again.
 */
#include "services/PrivacyPolicy.h"

#include <utility>

namespace tycoon {

PrivacyPolicy::Widgets PrivacyPolicy::Build(WidgetTree& tree, Widget& parent) {
  Object& panel = tree.CreatePanel(parent, "privacy-policy");
  Object& dialog = tree.Create<Object>(panel, "dialog");
  dialog.SetActive(false);
  dialog.SetBlocksPressesBeneath(true);
  return PrivacyPolicy::Widgets{
      .dialog = dialog,
      .privacyPolicyButton = tree.Create<Button>(dialog, "privacy-button"),
      .termsButton = tree.Create<Button>(dialog, "terms-button"),
      .acceptButton = tree.Create<Button>(dialog, "accept-button"),
  };
}

PrivacyPolicy::PrivacyPolicy(Widgets widgets, KeyValueStore& store, SoundEffects& audioPlayer,
                             AppHost& app, std::string privacyPolicyUrl, std::string termsUrl)
    : PrivacyPolicyUrl(std::move(privacyPolicyUrl)),
      TermsUrl(std::move(termsUrl)),
      _w(widgets),
      _store(store),
      _audioPlayer(audioPlayer),
      _app(app) {}

void PrivacyPolicy::Start() {
  // With consent saved, this returns before anything is bound, so the dialog stays hidden as Build
  // left it.
  if (Consent.ReadInt(_store, PrivacyPolicyKey) != 0) return;
  _subscriptions.Add(_w.privacyPolicyButton.Pressed, [this] { OnPrivacyPolicyButtonClick(); });
  _subscriptions.Add(_w.termsButton.Pressed, [this] { OnTermsButtonClick(); });
  _subscriptions.Add(_w.acceptButton.Pressed, [this] { OnAcceptClick(); });
  _w.dialog.SetActive(true);
}

void PrivacyPolicy::OnPrivacyPolicyButtonClick() {
  _audioPlayer.PlayClickSound();
  _app.OpenUrl(PrivacyPolicyUrl);
}

void PrivacyPolicy::OnTermsButtonClick() {
  _audioPlayer.PlayClickSound();
  _app.OpenUrl(TermsUrl);
}

void PrivacyPolicy::OnAcceptClick() {
  _audioPlayer.PlayClickSound();
  // Saved as 1, which the next Start reads as consent. The two link buttons save nothing, so
  // opening a page does not count as accepting.
  _store.SetInt(PrivacyPolicyKey, 1);
  _w.dialog.SetActive(false);
}

}  // namespace tycoon

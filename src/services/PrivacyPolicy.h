#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/SaveKeys.h"
#include "economy/SoundEffects.h"
#include "engine/SceneObject.h"
#include "engine/Subscriptions.h"
#include "platform/AppHost.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"
#include "toolkit/Button.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// The consent dialog of the first start: links to the privacy-policy and terms pages and an
// accept button. Until the player accepts, it comes back at every start; once accepted it never
// shows again. It gates nothing else.
class PrivacyPolicy : public SceneObject {
 public:
  static constexpr std::string_view PrivacyPolicyKey = SaveKeys::PrivacyPolicyKey;
  // Consent given when not 0 (any integer other than 0, unlike the other flags).
  static constexpr SavedKey Consent = SavedKey::Flag(PrivacyPolicyKey);
  static std::vector<SavedKey> SavedKeys() { return {Consent}; }

  struct Widgets {
    Widget& dialog;  // hidden until the start shows it
    Button& privacyPolicyButton;
    Button& termsButton;
    Button& acceptButton;
  };

  // The consent dialog's widgets; the dialog starts hidden. Its fixed texts are the page's.
  //
  //   privacy-policy                      the consent's object
  //   privacy-policy/dialog               the dialog
  //   privacy-policy/privacy-button       opens the privacy-policy page
  //   privacy-policy/terms-button         opens the terms page
  //   privacy-policy/accept-button        accepts
  static Widgets Build(WidgetTree& tree, Widget& parent);

  // The two addresses are settings, checked when the settings are read.
  PrivacyPolicy(Widgets widgets, KeyValueStore& store, SoundEffects& audioPlayer, AppHost& app,
                std::string privacyPolicyUrl, std::string termsUrl);
  PrivacyPolicy(const PrivacyPolicy&) = delete;
  PrivacyPolicy& operator=(const PrivacyPolicy&) = delete;

  const std::string PrivacyPolicyUrl;
  const std::string TermsUrl;

  void Start() override;

  void OnPrivacyPolicyButtonClick();
  void OnTermsButtonClick();
  void OnAcceptClick();

 private:
  Widgets _w;
  KeyValueStore& _store;
  SoundEffects& _audioPlayer;
  AppHost& _app;
  Subscriptions _subscriptions;  // from the start on, for the rest of the run
};

}  // namespace tycoon

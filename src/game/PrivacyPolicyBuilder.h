#pragma once

#include "services/PrivacyPolicy.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// The consent dialog's widgets; the dialog starts hidden. Its fixed texts are the page's.
//
//   privacy-policy                      the consent's object
//   privacy-policy/dialog               the dialog
//   privacy-policy/privacy-button       opens the privacy-policy page
//   privacy-policy/terms-button         opens the terms page
//   privacy-policy/accept-button        accepts
class PrivacyPolicyBuilder {
 public:
  static PrivacyPolicy::Widgets Build(WidgetTree& tree, Widget& parent);
};

}  // namespace tycoon

/*
 * Wires one cloned icon node to its pictures and then drives its fill from the buff it points at.
 * The constructor checks both image levels before anything is shown; afterwards the owner sets the
 * buff, switches the icon on and calls Update for as long as it is shown.
 */
#include "screens/buff_ui.h"

#include <stdexcept>

#include "foundation/asset_holder.h"
#include "platform/core/fail.h"
#include "squad/stat_buff.h"

namespace Ostrel::Kv {

namespace {

Platform::Image* ImageOnChild0(const Platform::Node* node, const char* role) {
  // A null node ends in the same failure as a missing child or Image.
  Platform::Node* child = node ? node->GetChild(0) : nullptr;
  auto* image = child ? child->GetComponent<Platform::Image>() : nullptr;
  if (!image)
    Platform::Fail(std::logic_error(std::string("buff icon template: the ") + role +
                                    " needs an Image on child 0"));
  return image;
}

}  // namespace

BuffUI::BuffUI(BuffType buffType, Platform::Node* node)
    : type(buffType), img(ImageOnChild0(node, "icon node")), obj(node) {
  Platform::Image* icon = ImageOnChild0(img->GetNode(), "timer image");
  const AssetHolder* assets = AssetHolder::Instance();
  if (!assets)
    Platform::Fail(std::logic_error("buff icons take their pictures from the scene's AssetHolder"));
  icon->SetSprite(assets->GetBuffStatIcon(type));
  SetActive(false);
}

void BuffUI::SetActive(bool value) {
  isActive_ = value;
  obj->SetActive(value);
}

void BuffUI::Update() {
  // Until SetBuff is called there is no progress to read, so the fill stays as it was.
  if (buff) img->SetFillAmount(buff->GetProgress());
}

}  // namespace Ostrel::Kv

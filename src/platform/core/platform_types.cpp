/*
 * Fills the process-wide TypeRegistry with the engine's own component types, each under a string
 * name. Scene::CopyNode looks up a component's entry by its runtime type to clone it and remap its
 * fields, and fails for a type without one, so this has to run before nodes carrying these
 * components are copied.
 */
#include "platform/core/platform_types.h"

#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/posed_mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_joystick.h"
#include "platform/ui/ui_layout_row.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Platform {

// Cloning looks types up by exact type, so a class derived from Button needs an entry of its own.
void RegisterPlatformTypes() {
  TypeRegistry& r = TypeRegistry::Global();
  r.Add<AudioSource>("AudioSource");
  r.Add<Canvas>("Canvas");
  r.Add<RectTransform>("RectTransform");
  r.Add<Text>("Text");
  r.Add<Image>("Image");
  r.Add<Button>("Button");
  r.Add<Slider>("Slider");
  r.Add<LayoutRow>("LayoutRow");
  r.Add<Joystick>("Joystick");
  r.Add<EventSystem>("EventSystem");
  r.Add<Renderer>("Renderer");
  r.Add<PosedMesh>("PosedMesh");
  r.Add<SpriteRenderer>("SpriteRenderer");
  r.Add<TextLabel>("TextLabel");
  r.Add<Camera>("Camera");
  r.Add<Animator>("Animator");
  r.Add<ParticleSystem>("ParticleSystem");
  r.Add<RigidBody>("RigidBody");
  r.Add<ShadowCaster>("ShadowCaster");
}

}  // namespace Ostrel::Platform

#include "game/economy/CharacterSkin.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/Resources.h"

void CharacterSkin::Start() {
    Apply();
}

void CharacterSkin::OnEnable() {
    if (subscription == 0)
        subscription = PurchaseManager::OnCurrentItemChanged.Subscribe([self = Ref<CharacterSkin>(this)] {
            if (self) self->Apply();
        });
    Apply();
}

void CharacterSkin::OnDestroy() {
    if (subscription != 0) PurchaseManager::OnCurrentItemChanged.Unsubscribe(subscription);
    subscription = 0;
}

void CharacterSkin::Apply() {
    // Room for any character id, so switching characters does not grow it either.
    texturePath.reserve(path.size() + 32);
    texturePath.assign(path);
    texturePath.append(PurchaseManager::CurrentCharacter());
    const int picture = Resources::LoadTexture(texturePath);
    // An id without a picture (a character this version does not ship) keeps what is shown.
    if (picture < 0) return;
    if (SpriteRenderer* target = sprite.Get()) target->picture = picture;
    if (Image* target = image.Get()) target->picture = picture;
}

#pragma once
// Builds the frame's draw list: world sprites and particle bursts by sorting order through the
// main camera, then each canvas in hierarchy order. Its scratch lists are kept between frames.

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

class World;
class GameObject;
class SpriteRenderer;
class ParticleSystem;
class Camera;

class DrawListBuilder {
public:
    void Build(const World& world, DrawList& list);

private:
    void AddWorld(const World& world, const Camera& camera, DrawList& list);

    struct Sorted {
        int queue;
        int order;
        std::size_t rank;
        std::size_t slot;
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
    };
    std::vector<Sorted> sorted;
    std::vector<GameObject*> canvases;
};

#pragma once
// Timed changes that screens and the play field run as stepped tasks: move, scale, fade,
// recolour, rotate and shake. Each member returns an unstarted task; nothing happens until a
// behaviour starts it or a task awaits it. No member tests its target: a deactivated target is
// still changed, and a destroyed one ends the action at its next step.
//
// Two forms. Advance-then-apply: each step adds the frame's share of the duration to t and writes
// the value for t, so the end value is written on the step where t reaches 1 and the task ends one
// frame later. Apply-then-advance: the first step writes the start, each later step advances and
// ends as soon as t reaches 1 without writing, so the last value written lags one frame (the image
// fade's end test is strict, so t landing exactly on 1 is still written).

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

class GameObject;
class Image;
class ParticleSystem;
class Rigidbody;
class SpriteRenderer;
class Text;
class Transform;

class Actions {
public:
    // Local position, linearly from the start value.
    static Task Move(Ref<Transform> target, Vector3 position, float duration);
    // As Move, but each step advances by the fixed step length: it runs while paused.
    static Task MoveWithFixedTime(Ref<Transform> target, Vector3 position, float duration);
    // From wherever the object is now toward the position by t each step: fast, then slowing.
    static Task Move2(Ref<Transform> target, Vector3 position, float duration);
    // Moves a body through its move requests, from its object's start local position.
    static Task MoveRigidBody(Ref<Rigidbody> body, Vector3 position, float duration);
    // Local scale, linearly from the start value.
    static Task ZoomTo(Ref<Transform> target, Vector3 scale, float duration);

    // The alpha of the sprite on the object (looked up at every step); advance-then-apply.
    static Task FadeTo(Ref<GameObject> object, float alpha, float duration);
    // The burst's start colour becomes white with the interpolated alpha; apply-then-advance.
    static Task FadeTo(Ref<ParticleSystem> particles, float alpha, float duration);
    // The text's alpha; its red, green and blue are re-read at every step; apply-then-advance.
    static Task FadeTo(Ref<Text> text, float alpha, float duration);
    // The sprite's colour from its start colour to that colour with the alpha; apply-then-advance.
    static Task FadeTo(Ref<SpriteRenderer> sprite, float alpha, float duration);
    // As for the sprite, with the end test inclusive.
    static Task FadeTo(Ref<Image> image, float alpha, float duration);

    // Image colour from the current colour toward the target by t; advance-then-apply.
    static Task ChangeColor(Ref<Image> image, Color color, float duration);
    // Sprite colour on the object from the current colour toward the target by t; apply-then-advance.
    static Task ChangeColor(Ref<GameObject> object, Color color, float duration);

    // Local rotation from the current one toward these Euler angles by t.
    static Task RotateTo(Ref<Transform> target, Vector3 eulerAngles, float duration);
    // World rotation from the start rotation to the target.
    static Task RotateTo(Ref<Transform> target, Quaternion rotation, float duration);
    // World rotation toward the Euler angles made of the start quaternion's x, y, z plus the amount.
    static Task RotateBy(Ref<Transform> target, Vector3 amount, float duration);
    // Turns about the axis in the object's own space by speed degrees a second, forever.
    static Task RotateAlways(Ref<Transform> target, Vector3 axis, float speed);
    // A noise-driven shake of the local x and y, then a step back toward the rest position.
    static Task DoShake(Ref<Transform> target, float duration, float magnitude, float shakingSpeed);

    // One immediate turn toward the look rotation of the sum of both world positions.
    static void RotateAgainstTarget(Transform& object, const Transform& target);

    // The share of a duration that a delta covers; a zero duration is covered at once.
    static float Advance(float delta, float duration);
};

/*
 * Gives the standard smart pointers, optional and function the engine's names; they are plain
 * aliases, so the standard rules of ownership and emptiness apply.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

template <typename T> using TSharedPtr = std::shared_ptr<T>;
/* The same type as TSharedPtr, so it can still be null. */
template <typename T> using TSharedRef = std::shared_ptr<T>;
template <typename T> using TUniquePtr = std::unique_ptr<T>;
template <typename T> using TOptional = std::optional<T>;
template <typename Signature> using TFunction = std::function<Signature>;

template <typename T, typename... ArgTypes> TSharedRef<T> MakeShared(ArgTypes&&... Args)
{
	return std::make_shared<T>(std::forward<ArgTypes>(Args)...);
}

template <typename T, typename... ArgTypes> TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return std::make_unique<T>(std::forward<ArgTypes>(Args)...);
}

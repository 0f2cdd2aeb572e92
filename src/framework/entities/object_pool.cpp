/*
 * Parks components in one queue per class and hands them out again. Recycle creates a class's
 * queue on first use and Fetch takes the oldest entry from it, creating a new component when there
 * is none. The pool is the parent of the queues, and a queue is the parent of what it holds.
 */
#include "framework/entities/object_pool.h"

namespace ObelModel {

void ComponentQueue::Enqueue(const std::shared_ptr<Component>& component) {
  Require(component).SetParent(Share(*this));
  _queue.push_back(component);
}

std::shared_ptr<Component> ComponentQueue::Dequeue() {
  auto oldest = Peek();
  _queue.pop_front();
  return oldest;
}

std::shared_ptr<Component> ComponentQueue::Peek() const {
  if (_queue.empty()) throw InvalidOperationError("The queue is empty.");
  return _queue.front();
}

void ComponentQueue::Dispose() {
  if (IsDisposed()) return;
  Component::Dispose();
  while (!_queue.empty()) {
    // The component leaves the queue before it is disposed, and the local pointer keeps it alive
    // meanwhile. The loop tests the queue afresh after each one.
    const auto parked = Dequeue();
    parked->SetIsFromPool(false);
    parked->Dispose();
  }
}

std::shared_ptr<Component> ObjectPool::Fetch(const Type& type) {
  const auto queue = _dictionary.find(&type);
  // A queue stays in the dictionary after its last component is taken, so finding it is not
  // enough. The key is the exact class; a parked subclass is not handed out for its base.
  const bool isParked = queue != _dictionary.end() && queue->second->Count() > 0;
  auto component = isParked ? queue->second->Dequeue() : type.Create().As<std::shared_ptr<Component>>();
  component->SetIsFromPool(true);
  return component;
}

void ObjectPool::Recycle(const std::shared_ptr<Component>& component) {
  const Type& type = Require(component).GetType();
  // Indexing inserts a null pointer for a class seen for the first time, which the next test fills
  // in.
  std::shared_ptr<ComponentQueue>& queue = _dictionary[&type];
  if (!queue) {
    queue = New<ComponentQueue>(type.Name());
    queue->SetParent(Share(*this));
    queue->ViewGO->SetName(type.Name() + "s");
  }
  queue->Enqueue(component);
}

void ObjectPool::Clear() {
  // The dictionary is emptied before the first queue is disposed, so code that reaches the pool
  // during disposal finds no queue that is on its way out.
  for (const auto& [type, queue] : std::exchange(_dictionary, {})) {
    queue->SetIsFromPool(false);
    queue->Dispose();
  }
}

void ObjectPool::Describe(TypeBuilder<ObjectPool>& type) {
  type.Base<Component>()
      .Property("Name", &ObjectPool::Name)
      .Method("Fetch", [](ObjectPool& self, const Type& wanted) { return self.Fetch(wanted); })
      .Method("Recycle", &ObjectPool::Recycle)
      .Method("Clear", &ObjectPool::Clear);
}

}  // namespace ObelModel

/*
 * Keeps the services in one table owned by the engine, in the order of registration, which both
 * set-up passes follow. Lookups compare key addresses one by one.
 */
#include "core/container/dependency_container.h"

#include "platform/engine.h"

namespace brim {
namespace {

struct Table {
  struct Entry {
    const void* key;
    std::unique_ptr<IContainerItem> item;
  };

  // Newest first, and unlisted before it goes: a dying service finds only those that are still whole.
  ~Table() {
    while (!entries.empty()) {
      const std::unique_ptr<IContainerItem> item = std::move(entries.back().item);
      entries.pop_back();
    }
  }

  std::vector<Entry> entries;
};

std::vector<Table::Entry>& Entries() { return Engine::Global<Table>().entries; }

}  // namespace

void DependencyContainer::Register(const void* key, std::unique_ptr<IContainerItem> item) {
  Entries().push_back({key, std::move(item)});
}

IContainerItem* DependencyContainer::Find(const void* key) {
  // Once the engine is gone, a lookup answers none and does not touch the table.
  if (!Engine::Exists()) return nullptr;
  for (const Table::Entry& entry : Entries()) {
    if (entry.key == key) return entry.item.get();
  }
  return nullptr;
}

void DependencyContainer::BindAll() {
  // Nothing new may be registered during a pass: growing the vector would invalidate this loop's
  // iterators.
  for (const Table::Entry& entry : Entries()) entry.item->Bind();
}

void DependencyContainer::InitAll() {
  for (const Table::Entry& entry : Entries()) entry.item->Init();
}

}  // namespace brim

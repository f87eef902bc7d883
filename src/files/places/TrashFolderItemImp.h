#pragma once
#include "files/items/FolderItemImpWin32.h"

struct IShellFolder;

// The Recycle Bin as the shell shows it: a folder under the desktop that
// cannot be renamed, copied, moved or deleted and gives no streams. Its
// entries are found through the shell by position or display name, from the
// start of the bin every time; they are Win32 items under the bin's path.
class TrashFolderItemImp : public FolderItemImpWin32 {
 public:
  // Null when no memory can be had.
  static TrashFolderItemImp* Make();
  ~TrashFolderItemImp() override;

  // The bin is never copied.
  FolderItemImp* Clone() override { return nullptr; }
  bool Exists() override { return true; }
  bool IsAlias() override { return false; }
  bool IsDirectory() override { return true; }
  bool IsTrash() override { return true; }
  MORVstring Name() override;
  bool Rename(const MORVstring&) override { return false; }
  // The desktop's path, then "Recycle Bin\"; empty without a desktop.
  MORVstring AbsolutePath() override;
  bool Visible() override { return true; }
  bool SetVisible(bool) override { return false; }
  bool Locked() override { return false; }
  bool SetLocked(bool) override { return false; }
  double CreationDate() override { return 0.0; }
  bool SetCreationDate(double) override { return false; }
  double ModificationDate() override { return 0.0; }
  bool SetModificationDate(double) override { return false; }
  bool IsReadable() override { return false; }
  bool IsWriteable() override { return false; }
  int64_t Length() override { return 0; }
  StreamMechanism* OpenForRead(int32_t) override { return nullptr; }
  FolderItemImp* Parent() override;
  FolderItemImp* Child(const MORVstring& name, int32_t flags) override;
  void AllItems(SimpleVector<FolderItemImp*>* items, int32_t flags) override {
    DefaultAllItems(items, flags);
  }
  // Entries of drive C: only, as the shell counts them; 0 when it cannot.
  int32_t Count() override;
  FolderItemImp* Item(int32_t index, int32_t flags) override;
  FolderItemImp* ResolveAlias(int32_t) override { return nullptr; }
  bool CreateAsFolder() override { return false; }
  StreamMechanism* CreateAsFile(const MORVstring&) override { return nullptr; }
  bool Delete() override { return false; }
  bool CopyTo(FolderItemImp*) override { return false; }
  bool MoveTo(FolderItemImp*) override { return false; }
  bool MoveToTrash() override { return false; }

 private:
  TrashFolderItemImp() = default;
  // By 0-based position, or by display name (ignoring case) when index is -1.
  FolderItemImp* FindEntry(int32_t index, const MORVstring& name);

  IShellFolder* desktop_ = nullptr;  // owned, made on first use
};

#pragma once
// Other subsystems join start-up through this header and leave through ShutdownHook.h.

// The library's process-wide objects are made while the library is being
// loaded, before any compiled code runs, in one fixed order across every
// subsystem (later rows may use earlier ones), and destroyed at unload in the
// reverse order. Each row is one place in that order; a subsystem puts its
// object in its row with QV_STARTUP.
enum class StartupRow : int {
  ExceptionDescriptors,  // RuntimeException, then its five direct subclasses
  PollableAndPeriodicLists,
  StringLockMaps,
  TrayItemList,
  UnwinderModules,
  DebuggerState,
  FileAndFontStrings,
  ResourceManager,
  MessageDialogClassRefs,
  PluginRegistries,
  AddHandlerCallbacks,
  WeakRefRegistry,
  SchedulerRecords,
  SocketAndToolbarLists,
  DeclareCaches,
  SharedIntHashMaps,
  TaskbarCreatedMessage,
  DateFormatTexts,
  ErrorDomainText,
  FileDescriptors,  // FolderItem, linked before the static rows
  DescriptorRows,   // each subsystem registers its static rows
  NativeDescriptors,
};

constexpr int StartupPriority(StartupRow row) { return 1000 + static_cast<int>(row); }

// Places a namespace-scope object in its row:
//   ResourceManager gResources QV_STARTUP(ResourceManager);
#define QV_STARTUP(row) __attribute__((init_priority(StartupPriority(StartupRow::row))))

// A registration that only runs a function in its row.
struct StartupRegistration {
  explicit StartupRegistration(void (*run)()) { run(); }
};

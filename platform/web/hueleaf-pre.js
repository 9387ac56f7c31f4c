// Runs in the page before the game (linked with --pre-js into the browser program only).
// The data folder lives in IndexedDB: it is mounted and read back before main starts; every file
// change under it is noted, and after a frame that changed something (WebDataFolder) and when the
// page is hidden the folder is copied back to IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL's GPU renderers need WebGL; the game composites in software and uploads whole frames.
  ENV.SDL_RENDER_DRIVER = "software";
  // The preloaded data package holds the assets here.
  ENV.HUELEAF_ASSETS = "/assets";
  // The desktop's folder: $HOME/.local/share/<product> (HOME is /home/web_user here).
  const folder = "/home/web_user/.local/share/Hueleaf";
  // failing: the last copy to IndexedDB failed (the game shows its saving-trouble band meanwhile).
  const data = { folder: folder, changed: false, copying: false, failing: false, failures: 0 };
  const inside = (path) => typeof path === "string" && (path === folder || path.startsWith(folder + "/"));
  const note = (name, pathOf) => {
    const original = FS[name];
    FS[name] = function () {
      if (inside(pathOf(arguments))) data.changed = true;
      return original.apply(this, arguments);
    };
  };
  note("write", (a) => a[0] && a[0].path);
  note("truncate", (a) => a[0]);
  note("ftruncate", (a) => { const stream = FS.getStream(a[0]); return stream && stream.path; });
  note("unlink", (a) => a[0]);
  note("rename", (a) => (inside(a[0]) ? a[0] : a[1]));
  note("mkdir", (a) => a[0]);
  note("rmdir", (a) => a[0]);
  data.persist = function () {
    if (!data.changed || data.copying) return;
    data.changed = false;
    data.copying = true;
    FS.syncfs(false, function (error) {
      data.copying = false;
      // Retried after the next frame; said once per run of failures, not every frame.
      if (error && !data.failing) err("Could not save the data folder to IndexedDB: " + error);
      else if (!error && data.failing) out("The data folder is saved to IndexedDB again");
      data.failing = !!error;
      if (!error) return;
      data.failures++;
      data.changed = true;
    });
  };
  // True once every change has reached IndexedDB (the browser test waits for it before a reload).
  data.saved = () => !data.changed && !data.copying;
  Module.hueleafData = data;
  window.addEventListener("pagehide", function () {
    data.persist();
  });
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("hueleaf-data");
  FS.syncfs(true, function (error) {
    if (error) err("Could not read the data folder from IndexedDB: " + error);
    removeRunDependency("hueleaf-data");
  });
});

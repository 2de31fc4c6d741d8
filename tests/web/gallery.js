// The test's side of the page's gallery: each window waits here until its picture is taken.
Module.nwGallery = {
  current: null,
  release: null,
  shown(name) {
    Module.nwGallery.current = name;
    return new Promise((resolve) => { Module.nwGallery.release = resolve; });
  },
  next() {
    const r = Module.nwGallery.release;
    Module.nwGallery.release = null;
    Module.nwGallery.current = null;
    if (r) r();
  },
};

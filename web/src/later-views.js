// The page's views beyond the first, each made once: when its panel is first
// shown, or when the page is next idle, whichever comes first, so that none
// of them stands between the page's start and its first command.

// Makes the parts of `root` (and root itself) that wait for the module
// usable: a control enabled, a panel no longer inert.
export function enableParts(root) {
  const parts = [...root.querySelectorAll('[data-needs-module]')];
  if (root.hasAttribute('data-needs-module')) parts.push(root);
  for (const part of parts) {
    if ('disabled' in part) part.disabled = false;
    else part.inert = false;
  }
}

// `views` is a list of { panel, make }: a panel, and an async function that
// makes its views. `whenIdle(callback)` calls back when the page is next
// idle; `onFailure(error)` is told of a view that could not be made, whose
// panel then stays as it is. Returns
//   open(panel)   makes the views of `panel` now, unless they are made or
//                 being made; resolves once they are (at once for a panel
//                 of none of `views`)
//   made(panel)   whether the views of `panel` are made (true for a panel
//                 of none of `views`: nothing is to be made for it)
//   all()         makes every view; resolves once all are made
//   idle()        makes the views one at a time from now on, each when the
//                 page is next idle
export function createLaterViews(views, whenIdle, onFailure) {
  const making = new Map();
  const done = new Set();
  const make = (view) => {
    if (!making.has(view)) {
      making.set(view, Promise.resolve().then(view.make).then(() => {
        enableParts(view.panel);
        done.add(view.panel);
      }, onFailure));
    }
    return making.get(view);
  };
  const next = (at) => {
    if (at < views.length) whenIdle(() => make(views[at]).then(() => next(at + 1)));
  };
  return {
    open(panel) {
      const view = views.find((entry) => entry.panel === panel);
      return view === undefined ? Promise.resolve() : make(view);
    },
    made: (panel) => done.has(panel) || !views.some((view) => view.panel === panel),
    all: () => Promise.all(views.map(make)),
    idle: () => next(0),
  };
}

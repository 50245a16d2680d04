"""Runs the modules that changed, packs their sheets and brings the output folder up to date.

Every step fills a folder in the store, named by a fingerprint of its inputs, so a step whose folder exists is done.
"""
import importlib
import json
import shutil
import tempfile
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from pipeline.catalogue import Catalogue
from pipeline.sources import Sources, digest


class Builder:
    def __init__(self, root, out, shared_store=None):
        self._sources, self._out = Sources(root), out
        self._work = out.with_name(out.name + "-work")
        self._store = Path(shared_store) if shared_store else self._work / "store"
        self._state_file = self._work / "state.json"
        self._state = {"modules": {}, "files": {}, "complete": None}
        if self._state_file.exists():
            self._state = json.loads(self._state_file.read_text())
        self._errors = []

    def run(self, jobs, only=()):
        """Builds all that can be built, and returns the errors."""
        wanted = {module: self._sources.fingerprint(module) for module in self._sources.makers()}
        version = digest(wanted, self._sources.fingerprint(__name__), str(self._store))
        if self._state["complete"] == version and self._is_intact():
            print("Assets are up to date.")
            return []
        if only and not any(_is_chosen(module, only) for module in wanted):
            return [f"no module is called {' or '.join(only)}"]
        started = time.monotonic()
        for folder in (self._work, self._store):
            folder.mkdir(parents=True, exist_ok=True)
        with ProcessPoolExecutor(jobs) as pool:
            self._make_modules(pool, wanted, only)
            catalogue = Catalogue({self._sources.label(module): folder for module, folder in self.results().items()})
            files = catalogue.files | self._pack_sheets(pool, catalogue.sheets)
        self._install(files | catalogue.documents())
        self._errors += catalogue.errors
        self._state["complete"] = None if self._errors or only else version
        self._state_file.write_text(json.dumps(self._state))
        self._prune({path.parent for path in files.values()} | set(self.results().values()))
        print(f"{len(self._state['files'])} assets in {self._out} ({time.monotonic() - started:.1f} s).")
        return self._errors

    def results(self, only=()):
        """The folder that each module filled."""
        return {module: self._store / key for module, key in self._state["modules"].items() if _is_chosen(module, only)}

    def _is_intact(self):
        return (all(folder.exists() for folder in self.results().values())
                and all((self._out / name).exists() for name in self._state["files"]))

    def _make_modules(self, pool, wanted, only):
        self._run_steps(pool, {self._sources.label(module): (key, _make_module, module)
                               for module, key in wanted.items() if _is_chosen(module, only)})
        # A module that failed or was left out keeps what it made last time.
        earlier = self._state["modules"]
        self._state["modules"] = {module: key for module in wanted for key in (earlier.get(module), wanted[module])
                                  if key and (self._store / key).exists()}

    def _pack_sheets(self, pool, sheets):
        packer = self._sources.fingerprint("pipeline.packing")
        keys = {name: digest(packer, name, [(each, frame["blob"], frame["size"], frame["trim"])
                                            for each, frame in sorted(frames.items())])
                for name, frames in sheets.items()}
        self._run_steps(pool, {f"{name}.plist": (key, _make_sheet, name, sheets[name]) for name, key in keys.items()})
        return {name + extension: self._store / key / part for name, key in keys.items() if (self._store / key).exists()
                for extension, part in ((".png", "picture"), (".plist", "plist"))}

    def _run_steps(self, pool, steps):
        running = {pool.submit(_run_step, self._sources.root, self._store / key, *step): label
                   for label, (key, *step) in steps.items() if not (self._store / key).exists()}
        for count, finished in enumerate(as_completed(running), 1):
            print(f"[{count}/{len(running)}] {running[finished]}", flush=True)
            if error := finished.result():
                self._errors.append(f"{running[finished]}: {error}")

    def _install(self, files):
        """`files` holds each file's bytes, or its path in the store."""
        stamps = {name: digest(content) for name, content in files.items()}
        for name in self._state["files"].keys() - files.keys():
            (self._out / name).unlink(missing_ok=True)
        for name, content in files.items():
            target = self._out / name
            if self._state["files"].get(name) != stamps[name] or not target.exists():
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_bytes(content if isinstance(content, bytes) else content.read_bytes())
        self._state["files"] = stamps

    def _prune(self, used):
        """Only our own store: others may need what a shared one holds."""
        for folder in set(self._work.glob("store/*")) - used:
            shutil.rmtree(folder)


def _is_chosen(module, only):
    return not only or any(f"{module}.".startswith(f"{name}.") for name in only)


def _run_step(root, folder, make, *arguments):
    """Fills the folder completely or not at all. Returns what went wrong, if anything."""
    scratch = Path(tempfile.mkdtemp(dir=folder.parent, prefix="unfinished-"))
    try:
        make(scratch, *arguments)
        scratch.chmod(0o755)
        scratch.rename(folder)
    except Exception as error:
        shutil.rmtree(scratch)
        # Another build that shares the store may just have been quicker.
        return None if folder.exists() else _explain(error, root)
    return None


def _explain(error, root):
    ours = [frame for frame in traceback.extract_tb(error.__traceback__)
            if Path(frame.filename).is_relative_to(root) and Path(frame.filename).parent.name != "pipeline"]
    return f"{type(error).__name__}: {error}" + "".join(
        f"\n    {Path(frame.filename).relative_to(root.parent)}:{frame.lineno}: {frame.line}" for frame in ours)


# The drawing libraries are slow to load, so only the workers import them.
def _make_module(folder, module):
    from pipeline.output import Output
    out = Output(folder)
    importlib.import_module(module).build(out)
    out.close()


def _make_sheet(folder, name, frames):
    from pipeline.packing import write_sheet
    write_sheet(folder, Path(name).name + ".png", frames)

import { useRef } from 'react';
import { fieldClassNames, fieldLabelClassNames, LabelledField } from '../../forms';
import { CheckIcon, CloseIcon, UserIcon } from '../../icons';
import { defaultOperatorName } from '../../settings';
import { defaultReportMetadata } from '../../store';
import { useModalPresence } from '../../ui/modalPresence';
import { useFocusTrap } from '../../ui/useFocusTrap';
import { shiftOptions, type ProfileForm } from './operatorProfile';

interface OperatorProfileModalProps {
  form: ProfileForm;
  onChange: (form: ProfileForm) => void;
  onSave: () => void;
  onClose: () => void;
}

/**
 * Edits the operator and station profile. The backdrop and Escape do nothing on purpose: only
 * the buttons close it, and there is no form element, so Enter in a field saves nothing. It opens
 * with the cursor in the operator's name, and the keyboard stays inside while it is open, so
 * Enter never reaches a dashboard card behind it.
 */
export function OperatorProfileModal({ form, onChange, onSave, onClose }: OperatorProfileModalProps) {
  useModalPresence(true);
  const operatorField = useRef<HTMLInputElement>(null);
  const dialogRef = useFocusTrap<HTMLDivElement>(true, operatorField);
  const edit = (field: keyof ProfileForm) => (text: string) => onChange({ ...form, [field]: text });
  return (
    <div className="fixed inset-0 z-[100] flex items-center justify-center bg-[#0009] p-4 backdrop-blur-[4px]">
      <div
        ref={dialogRef}
        role="dialog"
        aria-modal="true"
        aria-labelledby="operator-profile-title"
        tabIndex={-1}
        className="flex w-full max-w-md animate-dialog-enter outline-none flex-col gap-4 rounded-3xl border border-border-card bg-bg-card p-6 text-left shadow-[0_25px_50px_-12px_rgba(0,0,0,0.25)]"
      >
        <div className="flex items-center gap-3 border-b pb-3">
          <span className="flex h-8 w-8 items-center justify-center rounded-xl bg-bg-entry text-accent">
            <UserIcon className="h-4 w-4" />
          </span>
          <div className="flex-1">
            <h2 id="operator-profile-title" className="text-sm font-bold text-text-primary">
              Operatör &amp; İstasyon Profili
            </h2>
            <p className="text-[11px] text-text-secondary">Raporlara ve sisteme işlenecek bilgiler</p>
          </div>
          <button
            type="button"
            aria-label="Kapat"
            onClick={onClose}
            className="rounded-lg p-1 text-text-secondary hover:bg-bg-entry hover:text-text-primary"
          >
            <CloseIcon className="h-4 w-4" />
          </button>
        </div>
        <div className="flex flex-col gap-3 text-xs">
          <LabelledField
            look="dialog"
            label="Operatör Adı"
            inputRef={operatorField}
            value={form.operator}
            onChange={edit('operator')}
            placeholder={`Örn: ${defaultOperatorName}`}
          />
          <LabelledField
            look="dialog"
            label="Ünvan"
            value={form.title}
            onChange={edit('title')}
            placeholder="Örn: Metroloji & CNC Sorumlusu"
          />
          <div className="grid grid-cols-2 gap-3">
            <LabelledField
              look="dialog"
              mono
              label="Tezgâh Kodu"
              value={form.machine}
              onChange={edit('machine')}
              placeholder={defaultReportMetadata.machine}
            />
            <div>
              <label htmlFor="profile-shift" className={`${fieldLabelClassNames.dialog} text-text-secondary`}>
                Vardiya
              </label>
              <select
                id="profile-shift"
                value={form.shift}
                onChange={(event) => edit('shift')(event.target.value)}
                className={fieldClassNames.dialog}
              >
                {shiftOptions.map((option) => (
                  <option key={option} value={option}>
                    {option}
                  </option>
                ))}
              </select>
            </div>
          </div>
          <LabelledField
            look="dialog"
            label="Firma Adı"
            value={form.company}
            onChange={edit('company')}
            placeholder="Firma adı..."
          />
        </div>
        <div className="flex justify-end gap-2 border-t pt-3">
          <button
            type="button"
            onClick={onClose}
            className="rounded-xl bg-transparent px-4 py-2 text-xs font-semibold text-text-secondary hover:bg-bg-entry hover:text-text-primary"
          >
            İptal
          </button>
          <button
            type="button"
            onClick={onSave}
            className="flex items-center gap-1.5 rounded-xl bg-accent px-4 py-2 text-xs font-bold text-white shadow-md hover:bg-accent-hover"
          >
            <CheckIcon className="h-3.5 w-3.5" />
            Kaydet
          </button>
        </div>
      </div>
    </div>
  );
}

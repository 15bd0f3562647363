import { useState } from 'react';
import { reasonSentence } from '../../persistence/storageRefusal';
import { useAppStore } from '../../store';
import { toast } from '../../toast';
import { profileChanges, profileFormFrom } from './operatorProfile';

/**
 * The dialog's open flag and form. The form follows the stored metadata (after every save) but
 * keeps what was typed when the dialog is closed without saving.
 */
export function useOperatorProfile() {
  const reportMetadata = useAppStore((s) => s.reportMetadata);
  const setReportMetadata = useAppStore((s) => s.setReportMetadata);
  const [open, setOpen] = useState(false);
  const [formSource, setFormSource] = useState(reportMetadata);
  const [form, setForm] = useState(() => profileFormFrom(reportMetadata));
  if (formSource !== reportMetadata) {
    setFormSource(reportMetadata);
    setForm(profileFormFrom(reportMetadata));
  }

  const saveOperatorProfile = async () => {
    if (form.operator.trim() === '') {
      toast.error('Lütfen operatör adını giriniz.');
      return;
    }
    const kept = setReportMetadata(profileChanges(form));
    setOpen(false);
    // The new values hold for this page either way; the user must know when they will not survive a restart.
    const verdict = await kept;
    if (verdict.keeps) toast.success('Operatör ve istasyon profili güncellendi!');
    else toast.error(`Profil kaydedilemedi: ${reasonSentence(verdict.reason)}`);
  };

  return {
    metadata: reportMetadata,
    open,
    form,
    setForm,
    openDialog: () => setOpen(true),
    closeDialog: () => setOpen(false),
    saveOperatorProfile,
  };
}
